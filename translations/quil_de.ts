<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CArchive</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>CCoaxDialog</name>
    <message>
        <source>Error -  A value of VF &gt; 1.0 is impossible!</source>
        <translation>Fehler -  Ein Verkürzungsfaktor VF &gt; 1.0 ist unmöglich!</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter a number; use a point for decimals.</source>
        <translation>Bitte geben Sie eine Zahl ein; Dezimalstellen mit Punkt.</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Failed to create the document window.</source>
        <translation>Das Dokumentfenster konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes, the most a document may hold.</source>
        <translation>Sie ist größer als %1 Byte, mehr kann ein Dokument nicht enthalten.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It has not come to its end: it is a pipe or a device that is still being written to.</source>
        <translation>Sie ist nicht zu Ende: Es ist eine Pipe oder ein Gerät, in das noch geschrieben wird.</translation>
    </message>
    <message>
        <source>Its name is not UTF-8, and files are saved under UTF-8 names only. Choose another name with Save As.</source>
        <translation>Ihr Name ist nicht in UTF-8, und Dateien werden nur unter Namen in UTF-8 gespeichert. Wählen Sie mit „Speichern unter“ einen anderen Namen.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>CFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>CHelpEngine</name>
    <message>
        <source>The help file %1 cannot be found.</source>
        <translation>Die Hilfedatei %1 ist nicht zu finden.</translation>
    </message>
    <message>
        <source>No program to show the help was found. The help is the file %1, which a web browser can open.</source>
        <translation>Es wurde kein Programm zum Anzeigen der Hilfe gefunden. Die Hilfe ist die Datei %1, die ein Webbrowser öffnen kann.</translation>
    </message>
</context>
<context>
    <name>CQuilDoc</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The file is of version %1 of the Quil readings format; this Quil reads version 1.</source>
        <translation>Die Datei hat die Version %1 des Quil-Messwertformats; dieses Quil liest Version 1.</translation>
    </message>
    <message>
        <source>This is not a Quil readings file: its first line is not %1.</source>
        <translation>Dies ist keine Quil-Messwertdatei: Ihre erste Zeile lautet nicht %1.</translation>
    </message>
    <message>
        <source>This is not a &quot;name = value&quot; line.</source>
        <translation>Dies ist keine Zeile der Form „Name = Wert“.</translation>
    </message>
    <message>
        <source>%1 is given a second time (first on line %2).</source>
        <translation>%1 wird ein zweites Mal angegeben (zuerst in Zeile %2).</translation>
    </message>
    <message>
        <source>The value of %1 is not a number.</source>
        <translation>Der Wert von %1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 is %2, outside its range of %3 to %4.</source>
        <translation>%1 ist %2 und liegt außerhalb des Bereichs von %3 bis %4.</translation>
    </message>
    <message>
        <source>The first line gives the version as %1, with zeros before it; a file of version %2 opens with %3.</source>
        <translation>Die erste Zeile gibt die Version als %1 an, mit Nullen davor; eine Datei der Version %2 beginnt mit %3.</translation>
    </message>
</context>
<context>
    <name>CToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>CableModel</name>
    <message>
        <source>no cable model: fewer than 3 points have a finite loss, Zo and uncertainty</source>
        <translation>kein Kabelmodell: weniger als 3 Punkte haben eine endliche Dämpfung, Zo und Unsicherheit</translation>
    </message>
    <message>
        <source>no cable model: the points do not determine the laws</source>
        <translation>kein Kabelmodell: die Punkte bestimmen die Gesetze nicht</translation>
    </message>
    <message>
        <source>no cable model: the fit overflows on these numbers</source>
        <translation>kein Kabelmodell: die Anpassung läuft bei diesen Zahlen über</translation>
    </message>
</context>
<context>
    <name>CircuitModels</name>
    <message>
        <source>no point to fit</source>
        <translation>kein Punkt zum Anpassen</translation>
    </message>
    <message>
        <source>no circuit of positive elements fits</source>
        <translation>keine Schaltung aus positiven Elementen passt</translation>
    </message>
    <message>
        <source>no circuit of positive elements fits: the resistance is negative</source>
        <translation>keine Schaltung aus positiven Elementen passt: der Widerstand ist negativ</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Quil Version 2.0</source>
        <translation>Quil Version 2.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Quil</source>
        <translation>Über Quil</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Step 2 - Measure open-circuited cable&apos;s input impedance and enter it as Zoc</source>
        <translation>Schritt 2 - Eingangsimpedanz des offenen Kabels messen und als Zoc eingeben</translation>
    </message>
    <message>
        <source>Zsc</source>
        <translation>Zsc</translation>
    </message>
    <message>
        <source>Zsc resistance</source>
        <translation>Zsc Wirkwiderstand</translation>
    </message>
    <message>
        <source>+ J</source>
        <translation>+ J</translation>
    </message>
    <message>
        <source>Zsc reactance</source>
        <translation>Zsc Blindwiderstand</translation>
    </message>
    <message>
        <source>Zoc</source>
        <translation>Zoc</translation>
    </message>
    <message>
        <source>Step1 - Measure short-circuited cable&apos;s input impedance and enter it as Zsc</source>
        <translation>Schritt 1 - Eingangsimpedanz des kurzgeschlossenen Kabels messen und als Zsc eingeben</translation>
    </message>
    <message>
        <source>Zoc resistance</source>
        <translation>Zoc Wirkwiderstand</translation>
    </message>
    <message>
        <source>Zoc reactance</source>
        <translation>Zoc Blindwiderstand</translation>
    </message>
    <message>
        <source>Step 3  - Measure the physical length of the cable in feet and enter it as Length.</source>
        <translation>Schritt 3 - Mechanische Länge des Kabels in Fuß messen und als Länge eingeben.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Length in feet</source>
        <translation>Länge in Fuß</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Characteristic Impedance Zo</source>
        <translation>Wellenwiderstand Zo</translation>
    </message>
    <message>
        <source>Velocity Factor</source>
        <translation>Verkürzungsfaktor</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Zo magnitude</source>
        <translation>Zo Betrag</translation>
    </message>
    <message>
        <source>Velocity factor</source>
        <translation>Verkürzungsfaktor VF</translation>
    </message>
    <message>
        <source>Loss in dB</source>
        <translation>Dämpfung in dB</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>/_</source>
        <translation>/_</translation>
    </message>
    <message>
        <source>Zo angle</source>
        <translation>Zo Winkel</translation>
    </message>
    <message>
        <source>Frequency in MHz</source>
        <translation>Frequenz in MHz</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Calculate Zo, VF and Loss of a Coax</source>
        <translation>Zo, VF und Dämpfung eines Koaxkabels berechnen</translation>
    </message>
    <message>
        <source>Measurements:</source>
        <translation>Messwerte:</translation>
    </message>
    <message>
        <source>Reactance Dial Offsets:</source>
        <translation>Versatz X-Skala:</translation>
    </message>
    <message>
        <source>Z1 dial offset</source>
        <translation>Z1 Skalenversatz</translation>
    </message>
    <message>
        <source>Z1 resistance</source>
        <translation>Z1 Wirkwiderstand</translation>
    </message>
    <message>
        <source>Z1 dial reading</source>
        <translation>Z1 Skalenwert</translation>
    </message>
    <message>
        <source>Z2 resistance</source>
        <translation>Z2 Wirkwiderstand</translation>
    </message>
    <message>
        <source>Z2 dial reading</source>
        <translation>Z2 Skalenwert</translation>
    </message>
    <message>
        <source>Z3 resistance</source>
        <translation>Z3 Wirkwiderstand</translation>
    </message>
    <message>
        <source>Z3 dial reading</source>
        <translation>Z3 Skalenwert</translation>
    </message>
    <message>
        <source>Z1</source>
        <translation>Z1</translation>
    </message>
    <message>
        <source>Z2</source>
        <translation>Z2</translation>
    </message>
    <message>
        <source>Z3</source>
        <translation>Z3</translation>
    </message>
    <message>
        <source>Mhz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Corrected::</source>
        <translation>Korrigiert:</translation>
    </message>
    <message>
        <source>Z1 corrected reactance</source>
        <translation>Z1 korrigierter Blindwiderstand</translation>
    </message>
    <message>
        <source>Z2 corrected reactance</source>
        <translation>Z2 korrigierter Blindwiderstand</translation>
    </message>
    <message>
        <source>Z3 corrected reactance</source>
        <translation>Z3 korrigierter Blindwiderstand</translation>
    </message>
    <message>
        <source>Zab</source>
        <translation>Zab</translation>
    </message>
    <message>
        <source>Zab real part</source>
        <translation>Zab Realteil</translation>
    </message>
    <message>
        <source>Zab imaginary part</source>
        <translation>Zab Imaginärteil</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Zab magnitude</source>
        <translation>Zab Betrag</translation>
    </message>
    <message>
        <source>Zab angle</source>
        <translation>Zab Winkel</translation>
    </message>
    <message>
        <source>Zbc</source>
        <translation>Zbc</translation>
    </message>
    <message>
        <source>Zbc real part</source>
        <translation>Zbc Realteil</translation>
    </message>
    <message>
        <source>Zbc imaginary part</source>
        <translation>Zbc Imaginärteil</translation>
    </message>
    <message>
        <source>Zbc magnitude</source>
        <translation>Zbc Betrag</translation>
    </message>
    <message>
        <source>Zbc angle</source>
        <translation>Zbc Winkel</translation>
    </message>
    <message>
        <source>Zac</source>
        <translation>Zac</translation>
    </message>
    <message>
        <source>Zac real part</source>
        <translation>Zac Realteil</translation>
    </message>
    <message>
        <source>Zac imaginary part</source>
        <translation>Zac Imaginärteil</translation>
    </message>
    <message>
        <source>Zac magnitude</source>
        <translation>Zac Betrag</translation>
    </message>
    <message>
        <source>Zac angle</source>
        <translation>Zac Winkel</translation>
    </message>
    <message>
        <source>Net impedance real part</source>
        <translation>Gesamtimpedanz Realteil</translation>
    </message>
    <message>
        <source>Net impedance imaginary part</source>
        <translation>Gesamtimpedanz Imaginärteil</translation>
    </message>
    <message>
        <source>Net impedance magnitude</source>
        <translation>Gesamtimpedanz Betrag</translation>
    </message>
    <message>
        <source>Net impedance angle</source>
        <translation>Gesamtimpedanz Winkel</translation>
    </message>
    <message>
        <source>Z2 dial offset</source>
        <translation>Z2 Skalenversatz</translation>
    </message>
    <message>
        <source>Z3 dial offset</source>
        <translation>Z3 Skalenversatz</translation>
    </message>
    <message>
        <source>------------------------Net Impedance of the Parallel Load -----------------------------</source>
        <translation>------------------------Gesamtimpedanz der Parallellast -----------------------------</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>CoaxZ</source>
        <translation>CoaxZ</translation>
    </message>
    <message>
        <source>Coax S&amp;weep...</source>
        <translation>Koax-S&amp;weep...</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Öffnen...	Strg+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Strg+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Strg+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>E&amp;infügen	Strg+V</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About Quil...</source>
        <translation>Ü&amp;ber Quil...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Load Sw&amp;eep...</source>
        <translation>&amp;Last-Sweep...</translation>
    </message>
</context>
<context>
    <name>ModuleWindow</name>
    <message>
        <source>The Coax Sweep window cannot be opened: %1</source>
        <translation>Das Fenster Koax-Sweep kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The Load Sweep window cannot be opened: %1</source>
        <translation>Das Fenster Last-Sweep kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Quil

Quil


Quil.Document
Quil Document</source>
        <translation>Quil

Quil


Quil.Document
Quil-Dokument</translation>
    </message>
    <message>
        <source>Quil</source>
        <translation>Quil</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten</translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation>Wählen Sie ein Objekt, zu dem Sie Hilfe wünschen</translation>
    </message>
    <message>
        <source>Characterise a cable across frequency from two Touchstone files
Coax Sweep</source>
        <translation>Ein Kabel über der Frequenz aus zwei Touchstone-Dateien bestimmen
Koax-Sweep</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Ein neues Dokument anlegen
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ein vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Das aktive Dokument schließen
Schließen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Das aktive Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Die Auswahl löschen
Löschen</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Alles löschen
Alles löschen</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen
Kopieren</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen
Ausschneiden</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Den angegebenen Text suchen
Suchen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Den Inhalt der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Die letzte Aktion wiederholen
Wiederholen</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Einen Text durch einen anderen ersetzen
Ersetzen</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Das ganze Dokument auswählen
Alles auswählen</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Die letzte Aktion rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederherstellen
Wiederherstellen</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Das aktive Fenster in Ausschnitte teilen
Teilen</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformation, Versionsnummer und Copyright anzeigen
Info</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Open the index of Help topics
Help Index</source>
        <translation>Den Index der Hilfethemen öffnen
Hilfeindex</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Die Hilfethemen auflisten
Hilfethemen</translation>
    </message>
    <message>
        <source>Display instructions about how to use help
Help</source>
        <translation>Anleitung zur Benutzung der Hilfe anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Hilfe zur aktuellen Aufgabe oder zum aktuellen Befehl anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Zum nächsten Fensterausschnitt wechseln
Nächster Ausschnitt</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Zum vorigen Fensterausschnitt zurückwechseln
Voriger Ausschnitt</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>ER</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>ÜB</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>MA</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Die Werkzeugleiste ein- oder ausblenden
Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Die Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Die Fenstergröße ändern</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Die Fensterposition ändern</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Das Fenster auf Symbolgröße verkleinern</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Das Fenster auf volle Größe vergrößern</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Zum nächsten Dokumentfenster wechseln</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Zum vorigen Dokumentfenster wechseln</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Das aktive Fenster schließen; fragt, ob die Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Das Fenster auf normale Größe wiederherstellen</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Die Taskliste aktivieren</translation>
    </message>
    <message>
        <source>Solve a three-terminal load across frequency from three Touchstone files
Load Sweep</source>
        <translation>Eine Last mit drei Anschlüssen über die Frequenz aus drei Touchstone-Dateien lösen
Last-Sweep</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>point %1 (%2): frequencies must be finite and not negative</source>
        <translation>Punkt %1 (%2): Frequenzen müssen endlich und nicht negativ sein</translation>
    </message>
    <message>
        <source>point %1 (%2) is not above point %3 (%4); frequencies must increase</source>
        <translation>Punkt %1 (%2) liegt nicht über Punkt %3 (%4); die Frequenzen müssen steigen</translation>
    </message>
    <message>
        <source>the step of %1 from point %2 (%3) to point %4 (%5) is too wide to follow the electrical length; on this length the widest step that can be followed is %6</source>
        <translation>der Schritt von %1 von Punkt %2 (%3) zu Punkt %4 (%5) ist zu weit, um der elektrischen Länge zu folgen; bei dieser Länge ist der weiteste verfolgbare Schritt %6</translation>
    </message>
    <message>
        <source>the cable length must be positive and finite</source>
        <translation>die Kabellänge muss positiv und endlich sein</translation>
    </message>
    <message>
        <source>the reflection uncertainty must be above 0 and below 1</source>
        <translation>die Unsicherheit der Reflexion muss über 0 und unter 1 liegen</translation>
    </message>
    <message>
        <source>the short-circuit sweep</source>
        <translation>der Kurzschluss-Sweep</translation>
    </message>
    <message>
        <source>the open-circuit sweep</source>
        <translation>der Leerlauf-Sweep</translation>
    </message>
    <message>
        <source>the short-circuit and open-circuit sweeps</source>
        <translation>der Kurzschluss- und der Leerlauf-Sweep</translation>
    </message>
    <message>
        <source>the short- and open-circuit files hold the same readings</source>
        <translation>die Kurzschluss- und die Leerlauf-Datei enthalten dieselben Messwerte</translation>
    </message>
    <message>
        <source>point %1 (%2): no electrical length follows from Zsc = %3 ohms and Zoc = %4 ohms</source>
        <translation>Punkt %1 (%2): aus Zsc = %3 Ohm und Zoc = %4 Ohm folgt keine elektrische Länge</translation>
    </message>
    <message>
        <source>the electrical length cannot be followed back to zero frequency</source>
        <translation>die elektrische Länge lässt sich nicht bis zur Frequenz null zurückverfolgen</translation>
    </message>
    <message>
        <source>%1 holds %2 frequencies but %3 impedances</source>
        <translation>%1 enthält %2 Frequenzen, aber %3 Impedanzen</translation>
    </message>
    <message>
        <source>%1 has no points</source>
        <translation>%1 hat keine Punkte</translation>
    </message>
    <message>
        <source>%1 has only %2 point; at least %3 are needed</source>
        <translation>%1 hat nur %2 Punkt; mindestens %3 sind nötig</translation>
    </message>
    <message>
        <source>%1 has only %2 points; at least %3 are needed</source>
        <translation>%1 hat nur %2 Punkte; mindestens %3 sind nötig</translation>
    </message>
    <message>
        <source>%1 differ at point %2: %3 and %4</source>
        <translation>%1 unterscheiden sich bei Punkt %2: %3 und %4</translation>
    </message>
    <message>
        <source>%1 has %2 point and %3 %4; they must share their frequencies</source>
        <translation>%1 hat %2 Punkt und %3 %4; sie müssen dieselben Frequenzen haben</translation>
    </message>
    <message>
        <source>%1 has %2 points and %3 %4; they must share their frequencies</source>
        <translation>%1 hat %2 Punkte und %3 %4; sie müssen dieselben Frequenzen haben</translation>
    </message>
    <message>
        <source>the %1 sweep</source>
        <translation>der %1-Sweep</translation>
    </message>
    <message>
        <source>the %1 and %2 sweeps</source>
        <translation>der %1- und der %2-Sweep</translation>
    </message>
</context>
<context>
    <name>TimeDomain</name>
    <message>
        <source>there is not enough memory for a transform of %1 points</source>
        <translation>der Speicher reicht nicht für eine Transformation von %1 Punkten</translation>
    </message>
    <message>
        <source>the reflection coefficients are too large to transform</source>
        <translation>die Reflexionsfaktoren sind zu groß für die Transformation</translation>
    </message>
    <message>
        <source>the frequencies are not in equal steps: point %1 (%2) is off the steps of %3 from %4</source>
        <translation>die Frequenzen liegen nicht in gleichen Schritten: Punkt %1 (%2) liegt nicht auf den Schritten von %3 ab %4</translation>
    </message>
    <message>
        <source>low-pass needs the frequencies k df, k = 1, 2, ... (a point at 0 Hz may come first), df being %1: point %2 (%3) is off that grid</source>
        <translation>Tiefpass braucht die Frequenzen k df, k = 1, 2, ... (ein Punkt bei 0 Hz darf vorangehen), mit df = %1: Punkt %2 (%3) liegt nicht auf diesem Raster</translation>
    </message>
    <message>
        <source>the sweep holds %1 frequencies but %2 reflection coefficients</source>
        <translation>der Sweep enthält %1 Frequenzen, aber %2 Reflexionsfaktoren</translation>
    </message>
    <message>
        <source>the sweep has %1 point; at least 2 are needed</source>
        <translation>der Sweep hat %1 Punkt; mindestens 2 sind nötig</translation>
    </message>
    <message>
        <source>the sweep has %1 points; at least 2 are needed</source>
        <translation>der Sweep hat %1 Punkte; mindestens 2 sind nötig</translation>
    </message>
    <message>
        <source>the sweep has %1 points; at most %2 are transformed</source>
        <translation>der Sweep hat %1 Punkte; höchstens %2 werden transformiert</translation>
    </message>
    <message>
        <source>the frequency of point %1 is %2 Hz; frequencies must be finite and not negative</source>
        <translation>die Frequenz von Punkt %1 ist %2 Hz; Frequenzen müssen endlich und nicht negativ sein</translation>
    </message>
    <message>
        <source>the frequencies must increase: point %1 (%2) follows %3</source>
        <translation>die Frequenzen müssen steigen: Punkt %1 (%2) folgt auf %3</translation>
    </message>
    <message>
        <source>the reflection coefficient at point %1 (%2) is not finite</source>
        <translation>der Reflexionsfaktor bei Punkt %1 (%2) ist nicht endlich</translation>
    </message>
    <message>
        <source>the reference resistance is %1 ohms; it must be a positive number</source>
        <translation>der Bezugswiderstand ist %1 Ohm; er muss eine positive Zahl sein</translation>
    </message>
    <message>
        <source>the velocity factor is %1; it must be a positive number</source>
        <translation>der Verkürzungsfaktor ist %1; er muss eine positive Zahl sein</translation>
    </message>
    <message>
        <source>the Kaiser-Bessel window&apos;s beta is %1; it must be from 0 to 100</source>
        <translation>das Beta des Kaiser-Bessel-Fensters ist %1; es muss zwischen 0 und 100 liegen</translation>
    </message>
    <message>
        <source>a frequency step of %1 at a velocity factor of %2 gives times or distances beyond the range of numbers</source>
        <translation>ein Frequenzschritt von %1 bei einem Verkürzungsfaktor von %2 ergibt Zeiten oder Entfernungen jenseits des Zahlenbereichs</translation>
    </message>
</context>
<context>
    <name>Touchstone</name>
    <message>
        <source>%1 point gives no finite impedance (the first at %2); that frequency is left out</source>
        <translation>%1 Punkt ergibt keine endliche Impedanz (der erste bei %2); diese Frequenz wird ausgelassen</translation>
    </message>
    <message>
        <source>%1 points give no finite impedance (the first at %2); those frequencies are left out</source>
        <translation>%1 Punkte ergeben keine endliche Impedanz (der erste bei %2); diese Frequenzen werden ausgelassen</translation>
    </message>
    <message>
        <source>%1 is out of range</source>
        <translation>%1 liegt außerhalb des Zahlenbereichs</translation>
    </message>
    <message>
        <source>%1 has a decimal point, where the numbers before it have a decimal comma</source>
        <translation>%1 hat einen Dezimalpunkt, wo die Zahlen davor ein Dezimalkomma haben</translation>
    </message>
    <message>
        <source>%1 has a decimal comma, where the numbers before it have a decimal point</source>
        <translation>%1 hat ein Dezimalkomma, wo die Zahlen davor einen Dezimalpunkt haben</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>a file of %1 ports (by its name)</source>
        <translation>eine Datei mit %1 Ports (nach ihrem Namen)</translation>
    </message>
    <message>
        <source>a file of %1 ports (by its rows)</source>
        <translation>eine Datei mit %1 Ports (nach ihren Zeilen)</translation>
    </message>
    <message>
        <source>a file of %1 port</source>
        <translation>eine Datei mit %1 Port</translation>
    </message>
    <message>
        <source>a file of %1 ports</source>
        <translation>eine Datei mit %1 Ports</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>reading stopped</source>
        <translation>Lesen abgebrochen</translation>
    </message>
    <message>
        <source>cannot read: too large to hold in memory</source>
        <translation>kann nicht gelesen werden: zu groß für den Speicher</translation>
    </message>
    <message>
        <source>data before the option line</source>
        <translation>Daten vor der Optionszeile</translation>
    </message>
    <message>
        <source>data before [Network Data]</source>
        <translation>Daten vor [Network Data]</translation>
    </message>
    <message>
        <source>%1 is more than is read</source>
        <translation>%1 ist mehr, als gelesen wird</translation>
    </message>
    <message>
        <source>%1 parameters of %2 ports are not read: their diagonal is not the impedance seen at a port with the others matched</source>
        <translation>%1-Parameter von %2 Ports werden nicht gelesen: ihre Diagonale ist nicht die Impedanz an einem Port, wenn die anderen angepasst sind</translation>
    </message>
    <message>
        <source>%1; --port K reads port K&apos;s reflection</source>
        <translation>%1; --port K liest die Reflexion von Port K</translation>
    </message>
    <message>
        <source>%1 has no port %2</source>
        <translation>%1 hat keinen Port %2</translation>
    </message>
    <message>
        <source>a row of %1 numbers is no Touchstone row: those of 1, 2, 3 and 4 ports have 3, 9, 19 and 33</source>
        <translation>eine Zeile aus %1 Zahlen ist keine Touchstone-Zeile: die von 1, 2, 3 und 4 Ports haben 3, 9, 19 und 33</translation>
    </message>
    <message>
        <source>the rows are those of a file of %1 ports, though the name says one port; read as %1 ports</source>
        <translation>die Zeilen sind die einer Datei mit %1 Ports, obwohl der Name einen Port angibt; als %1 Ports gelesen</translation>
    </message>
    <message>
        <source>%1 after [End]</source>
        <translation>%1 nach [End]</translation>
    </message>
    <message>
        <source>%1 (hybrid) parameters describe two ports; a one-port file holds S, Y or Z</source>
        <translation>%1-Parameter (Hybrid) beschreiben zwei Ports; eine Datei mit einem Port enthält S, Y oder Z</translation>
    </message>
    <message>
        <source>R without a value in the option line</source>
        <translation>R ohne Wert in der Optionszeile</translation>
    </message>
    <message>
        <source>unknown option %1 in the option line</source>
        <translation>unbekannte Option %1 in der Optionszeile</translation>
    </message>
    <message>
        <source>option %1 repeats an earlier one</source>
        <translation>Option %1 wiederholt eine frühere</translation>
    </message>
    <message>
        <source>%1 must be positive, not %2</source>
        <translation>%1 muss positiv sein, nicht %2</translation>
    </message>
    <message>
        <source>misplaced keyword %1: %2</source>
        <translation>Schlüsselwort %1 an falscher Stelle: %2</translation>
    </message>
    <message>
        <source>unknown keyword %1</source>
        <translation>unbekanntes Schlüsselwort %1</translation>
    </message>
    <message>
        <source>a file with keywords starts with [Version]</source>
        <translation>eine Datei mit Schlüsselwörtern beginnt mit [Version]</translation>
    </message>
    <message>
        <source>it must come before the option line</source>
        <translation>es muss vor der Optionszeile stehen</translation>
    </message>
    <message>
        <source>a file without [Version] has no keywords</source>
        <translation>eine Datei ohne [Version] hat keine Schlüsselwörter</translation>
    </message>
    <message>
        <source>it cannot follow [Network Data]</source>
        <translation>es kann nicht auf [Network Data] folgen</translation>
    </message>
    <message>
        <source>only [End] can follow [Noise Data]</source>
        <translation>auf [Noise Data] kann nur [End] folgen</translation>
    </message>
    <message>
        <source>unexpected %1 after %2</source>
        <translation>unerwartetes %1 nach %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unexpected %1 after the value of %2</source>
        <translation>unerwartetes %1 nach dem Wert von %2</translation>
    </message>
    <message>
        <source>version %1 is not read; only 1.x and 2.0 are</source>
        <translation>Version %1 wird nicht gelesen; nur 1.x und 2.0</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 zweimal angegeben</translation>
    </message>
    <message>
        <source>the option line must come first</source>
        <translation>die Optionszeile muss vorangehen</translation>
    </message>
    <message>
        <source>no [Begin Information] before it</source>
        <translation>kein [Begin Information] davor</translation>
    </message>
    <message>
        <source>it must follow [Network Data]</source>
        <translation>es muss auf [Network Data] folgen</translation>
    </message>
    <message>
        <source>[Number of Ports] must come first</source>
        <translation>[Number of Ports] muss vorangehen</translation>
    </message>
    <message>
        <source>mixed-mode parameters are not read</source>
        <translation>Mixed-Mode-Parameter werden nicht gelesen</translation>
    </message>
    <message>
        <source>[Number of Frequencies] must come first</source>
        <translation>[Number of Frequencies] muss vorangehen</translation>
    </message>
    <message>
        <source>[Number of Ports] must be a whole number, not %1</source>
        <translation>[Number of Ports] muss eine ganze Zahl sein, nicht %1</translation>
    </message>
    <message>
        <source>[Number of Ports] must be at least 1</source>
        <translation>[Number of Ports] muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>[Matrix Format] must be Full, Lower or Upper, not %1</source>
        <translation>[Matrix Format] muss Full, Lower oder Upper sein, nicht %1</translation>
    </message>
    <message>
        <source>[Number of Frequencies] must be a whole number, not %1</source>
        <translation>[Number of Frequencies] muss eine ganze Zahl sein, nicht %1</translation>
    </message>
    <message>
        <source>[Number of Frequencies] %1 is too large</source>
        <translation>[Number of Frequencies] %1 ist zu groß</translation>
    </message>
    <message>
        <source>[Number of Frequencies] must be at least 1</source>
        <translation>[Number of Frequencies] muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>[Reference] needs a value</source>
        <translation>[Reference] braucht einen Wert</translation>
    </message>
    <message>
        <source>[Reference] needs %1 values</source>
        <translation>[Reference] braucht %1 Werte</translation>
    </message>
    <message>
        <source>[Reference] gives more than one value, and the file has one port</source>
        <translation>[Reference] gibt mehr als einen Wert an, und die Datei hat einen Port</translation>
    </message>
    <message>
        <source>[Reference] gives more than %1 values, and the file has %1 ports</source>
        <translation>[Reference] gibt mehr als %1 Werte an, und die Datei hat %1 Ports</translation>
    </message>
    <message>
        <source>a one-port row is a frequency and %1 numbers; this one has %2</source>
        <translation>eine Zeile mit einem Port besteht aus einer Frequenz und %1 Zahlen; diese hat %2</translation>
    </message>
    <message>
        <source>a %1-port row is a frequency and %2 numbers; this one has %3</source>
        <translation>eine Zeile mit %1 Ports besteht aus einer Frequenz und %2 Zahlen; diese hat %3</translation>
    </message>
    <message>
        <source>negative frequency %1</source>
        <translation>negative Frequenz %1</translation>
    </message>
    <message>
        <source>frequency %1 is too large</source>
        <translation>Frequenz %1 ist zu groß</translation>
    </message>
    <message>
        <source>frequencies must increase: %1 follows %2</source>
        <translation>die Frequenzen müssen steigen: %1 folgt auf %2</translation>
    </message>
    <message>
        <source>missing value: the point at frequency %1 has %2 of its %3 numbers</source>
        <translation>fehlender Wert: der Punkt bei Frequenz %1 hat %2 seiner %3 Zahlen</translation>
    </message>
    <message>
        <source>[Number of Frequencies] is %1, but the network data has %2</source>
        <translation>[Number of Frequencies] ist %1, aber die Netzwerkdaten haben %2</translation>
    </message>
    <message>
        <source>no [Network Data]</source>
        <translation>kein [Network Data]</translation>
    </message>
    <message>
        <source>[Begin Information] without [End Information]</source>
        <translation>[Begin Information] ohne [End Information]</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>the numbers are written with a decimal comma, which is read as a decimal point</source>
        <translation>die Zahlen sind mit Dezimalkomma geschrieben, das als Dezimalpunkt gelesen wird</translation>
    </message>
    <message>
        <source>the comments name port impedances other than the data&apos;s reference (line %1: %2); the data are read against [Reference], %3 ohms, and the comments are not applied</source>
        <translation>die Kommentare nennen andere Port-Impedanzen als die Bezugsimpedanz der Daten (Zeile %1: %2); die Daten werden gegen [Reference], %3 Ohm, gelesen, und die Kommentare werden nicht angewandt</translation>
    </message>
    <message>
        <source>the comments name port impedances other than the data&apos;s reference (line %1: %2); the data are read against R of the option line, %3 ohms, and the comments are not applied</source>
        <translation>die Kommentare nennen andere Port-Impedanzen als die Bezugsimpedanz der Daten (Zeile %1: %2); die Daten werden gegen R der Optionszeile, %3 Ohm, gelesen, und die Kommentare werden nicht angewandt</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot read: not a regular file</source>
        <translation>kann nicht gelesen werden: keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>quil::CableModelPanel</name>
    <message>
        <source>Cable model</source>
        <translation>Kabelmodell</translation>
    </message>
    <message>
        <source>Cable model text</source>
        <translation>Text des Kabelmodells</translation>
    </message>
    <message>
        <source>The model of the cable fitted to the sweep, after Compute.</source>
        <translation>Das an den Sweep angepasste Modell des Kabels, nach „Berechnen“.</translation>
    </message>
    <message>
        <source>Cop&amp;y model</source>
        <translation>Modell kopie&amp;ren</translation>
    </message>
    <message>
        <source>Copy model</source>
        <translation>Modell kopieren</translation>
    </message>
</context>
<context>
    <name>quil::CircuitModelsPanel</name>
    <message>
        <source>Net</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>series R-L</source>
        <translation>R-L in Reihe</translation>
    </message>
    <message>
        <source>series R-C</source>
        <translation>R-C in Reihe</translation>
    </message>
    <message>
        <source>parallel R-C</source>
        <translation>R-C parallel</translation>
    </message>
    <message>
        <source>parallel R-L</source>
        <translation>R-L parallel</translation>
    </message>
    <message>
        <source>series R-L-C</source>
        <translation>R-L-C in Reihe</translation>
    </message>
    <message>
        <source>R-L parallel C</source>
        <translation>R-L parallel C</translation>
    </message>
    <message>
        <source>Circuit models</source>
        <translation>Ersatzschaltungen</translation>
    </message>
    <message>
        <source>%1 circuit</source>
        <translation>%1 Schaltung</translation>
    </message>
    <message>
        <source>%1 model</source>
        <translation>%1 Modell</translation>
    </message>
    <message>
        <source>%1: none yet</source>
        <translation>%1: noch keine</translation>
    </message>
    <message>
        <source>%1: no circuit (%2)</source>
        <translation>%1: keine Schaltung (%2)</translation>
    </message>
    <message>
        <source>%1: %2, RMS residual %3</source>
        <translation>%1: %2, RMS-Restfehler %3</translation>
    </message>
    <message>
        <source>, resonance %1</source>
        <translation>, Resonanz %1</translation>
    </message>
</context>
<context>
    <name>quil::CoaxSweepJob</name>
    <message>
        <source>there is not enough memory to read and characterise these files</source>
        <translation>der Speicher reicht nicht, um diese Dateien zu lesen und auszuwerten</translation>
    </message>
</context>
<context>
    <name>quil::CoaxSweepTableModel</name>
    <message>
        <source>Frequency (MHz)</source>
        <translation>Frequenz (MHz)</translation>
    </message>
    <message>
        <source>Zo real (Ω)</source>
        <translation>Zo real (Ω)</translation>
    </message>
    <message>
        <source>Zo imaginary (Ω)</source>
        <translation>Zo imaginär (Ω)</translation>
    </message>
    <message>
        <source>|Zo| (Ω)</source>
        <translation>|Zo| (Ω)</translation>
    </message>
    <message>
        <source>Zo angle (°)</source>
        <translation>Zo Winkel (°)</translation>
    </message>
    <message>
        <source>Velocity factor</source>
        <translation>Verkürzungsfaktor</translation>
    </message>
    <message>
        <source>Loss (dB)</source>
        <translation>Dämpfung (dB)</translation>
    </message>
    <message>
        <source>Half turns</source>
        <translation>Halbwellen</translation>
    </message>
    <message>
        <source>Loss (dB/100 ft)</source>
        <translation>Dämpfung (dB/100 ft)</translation>
    </message>
    <message>
        <source>Loss (dB/100 m)</source>
        <translation>Dämpfung (dB/100 m)</translation>
    </message>
    <message>
        <source>Zo uncertainty (Ω)</source>
        <translation>Zo-Unsicherheit (Ω)</translation>
    </message>
    <message>
        <source>A velocity factor above 1 is impossible: check the length</source>
        <translation>Ein Verkürzungsfaktor über 1 ist unmöglich: Länge prüfen</translation>
    </message>
    <message>
        <source>A velocity factor of 0 or below is impossible: check the files and the length</source>
        <translation>Ein Verkürzungsfaktor von 0 oder darunter ist unmöglich: Dateien und Länge prüfen</translation>
    </message>
</context>
<context>
    <name>quil::CoaxSweepWindow</name>
    <message>
        <source>Coax Sweep - Quil</source>
        <translation>Koax-Sweep - Quil</translation>
    </message>
    <message>
        <source>Zo at %1: %2 Ω /_ %3°, at high frequency %4 Ω /_ %5°.</source>
        <translation>Zo bei %1: %2 Ω /_ %3°, bei hoher Frequenz %4 Ω /_ %5°.</translation>
    </message>
    <message>
        <source>%1 points from %2 to %3.   Velocity factor from the slope: %4.   %5   Loss: %6 dB at %2, %7 dB at %3.</source>
        <translation>%1 Punkte von %2 bis %3.   Verkürzungsfaktor aus der Steigung: %4.   %5   Dämpfung: %6 dB bei %2, %7 dB bei %3.</translation>
    </message>
    <message>
        <source>%1 of %2 points has a velocity factor above 1, which is impossible (the first at %3): check the length.</source>
        <translation>%1 von %2 Punkten hat einen Verkürzungsfaktor über 1, was unmöglich ist (der erste bei %3): Länge prüfen.</translation>
    </message>
    <message>
        <source>%1 of %2 points have a velocity factor above 1, which is impossible (the first at %3): check the length.</source>
        <translation>%1 von %2 Punkten haben einen Verkürzungsfaktor über 1, was unmöglich ist (der erste bei %3): Länge prüfen.</translation>
    </message>
    <message>
        <source>Short-circuit file</source>
        <translation>Kurzschluss-Datei</translation>
    </message>
    <message>
        <source>Open-circuit file</source>
        <translation>Leerlauf-Datei</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Choose the short-circuit file</source>
        <translation>Die Kurzschluss-Datei wählen</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <source>Choose the open-circuit file</source>
        <translation>Die Leerlauf-Datei wählen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>Längeneinheit</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>&amp;Short-circuit file:</source>
        <translation>&amp;Kurzschluss-Datei:</translation>
    </message>
    <message>
        <source>&amp;Open-circuit file:</source>
        <translation>&amp;Leerlauf-Datei:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>Län&amp;ge:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Choose the two files, type the length and press Compute.</source>
        <translation>Die beiden Dateien wählen, die Länge eingeben und Berechnen drücken.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Reference summary</source>
        <translation>Zusammenfassung der Referenz</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>|Zo| and angle</source>
        <translation>|Zo| und Winkel</translation>
    </message>
    <message>
        <source>Velocity factor</source>
        <translation>Verkürzungsfaktor</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referenzen</translation>
    </message>
    <message>
        <source>Re&amp;ferences:</source>
        <translation>Re&amp;ferenzen:</translation>
    </message>
    <message>
        <source>&amp;Keep as reference</source>
        <translation>Als Referenz &amp;merken</translation>
    </message>
    <message>
        <source>Keep as reference</source>
        <translation>Als Referenz merken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>&amp;Difference from reference</source>
        <translation>&amp;Differenz zur Referenz</translation>
    </message>
    <message>
        <source>Difference from reference</source>
        <translation>Differenz zur Referenz</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic frequency</source>
        <translation>L&amp;ogarithmische Frequenz</translation>
    </message>
    <message>
        <source>Logarithmic frequency</source>
        <translation>Logarithmische Frequenz</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Ko&amp;pieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Sa&amp;ve Plot...</source>
        <translation>Diagramme spei&amp;chern...</translation>
    </message>
    <message>
        <source>Save Plot...</source>
        <translation>Diagramme speichern...</translation>
    </message>
    <message>
        <source>Reset &amp;Zoom</source>
        <translation>&amp;Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Enter the path of the short-circuit file, or choose it with Browse...</source>
        <translation>Den Pfad der Kurzschluss-Datei eingeben oder sie mit Durchsuchen... wählen</translation>
    </message>
    <message>
        <source>Enter the path of the open-circuit file, or choose it with Browse...</source>
        <translation>Den Pfad der Leerlauf-Datei eingeben oder sie mit Durchsuchen... wählen</translation>
    </message>
    <message>
        <source>The length must be a number, with a point before any decimals: 100 or 30.48, for example.</source>
        <translation>Die Länge muss eine Zahl sein, mit einem Punkt vor den Nachkommastellen: zum Beispiel 100 oder 30.48.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>%1 and %2, %3 %4</source>
        <translation>%1 und %2, %3 %4</translation>
    </message>
    <message>
        <source>At the lowest frequencies the short-circuit file looks like an open circuit and the open-circuit file like a short circuit: are the two files swapped?</source>
        <translation>Bei den niedrigsten Frequenzen sieht die Kurzschluss-Datei wie ein Leerlauf aus und die Leerlauf-Datei wie ein Kurzschluss: Sind die beiden Dateien vertauscht?</translation>
    </message>
    <message>
        <source>Short circuit</source>
        <translation>Kurzschluss</translation>
    </message>
    <message>
        <source>Open circuit</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Not the results of the inputs shown (press Compute): %1</source>
        <translation>Nicht die Ergebnisse der angezeigten Eingaben (Berechnen drücken): %1</translation>
    </message>
    <message>
        <source>|Zo|</source>
        <translation>|Zo|</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>above 1</source>
        <translation>über 1</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Kept %1 as a reference.</source>
        <translation>%1 als Referenz gemerkt.</translation>
    </message>
    <message>
        <source>Reference %1:   %2</source>
        <translation>Referenz %1:   %2</translation>
    </message>
    <message>
        <source>Copied %1 row.</source>
        <translation>%1 Zeile kopiert.</translation>
    </message>
    <message>
        <source>Copied %1 rows.</source>
        <translation>%1 Zeilen kopiert.</translation>
    </message>
    <message>
        <source>Copied %1 marker.</source>
        <translation>%1 Marker kopiert.</translation>
    </message>
    <message>
        <source>Copied %1 markers.</source>
        <translation>%1 Marker kopiert.</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Diagramme speichern</translation>
    </message>
    <message>
        <source>Saved the plots to %1.</source>
        <translation>Diagramme in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 of %2 points has a velocity factor of 0 or below, which is impossible (the first at %3): check the files and the length.</source>
        <translation>%1 von %2 Punkten hat einen Verkürzungsfaktor von 0 oder darunter, was unmöglich ist (der erste bei %3): Dateien und Länge prüfen.</translation>
    </message>
    <message>
        <source>%1 of %2 points have a velocity factor of 0 or below, which is impossible (the first at %3): check the files and the length.</source>
        <translation>%1 von %2 Punkten haben einen Verkürzungsfaktor von 0 oder darunter, was unmöglich ist (der erste bei %3): Dateien und Länge prüfen.</translation>
    </message>
    <message>
        <source>Copied the cable model.</source>
        <translation>Kabelmodell kopiert.</translation>
    </message>
    <message>
        <source>Poin&amp;ts</source>
        <translation>Pu&amp;nkte</translation>
    </message>
    <message>
        <source>Cable &amp;model</source>
        <translation>K&amp;abelmodell</translation>
    </message>
    <message>
        <source>Loss of the length</source>
        <translation>Dämpfung der Länge</translation>
    </message>
    <message>
        <source>Loss per 100 ft</source>
        <translation>Dämpfung je 100 ft</translation>
    </message>
    <message>
        <source>Loss per 100 m</source>
        <translation>Dämpfung je 100 m</translation>
    </message>
    <message>
        <source>Loss shown</source>
        <translation>Angezeigte Dämpfung</translation>
    </message>
    <message>
        <source>S&amp;how:</source>
        <translation>Anze&amp;ige:</translation>
    </message>
    <message>
        <source>dB/100 ft</source>
        <translation>dB/100 ft</translation>
    </message>
    <message>
        <source>dB/100 m</source>
        <translation>dB/100 m</translation>
    </message>
    <message>
        <source>impossible</source>
        <translation>unmöglich</translation>
    </message>
    <message>
        <source>0 or below</source>
        <translation>0 oder darunter</translation>
    </message>
    <message>
        <source>Model&apos;s |Zo|</source>
        <translation>|Zo| des Modells</translation>
    </message>
    <message>
        <source>|Zo| ± its uncertainty</source>
        <translation>|Zo| ± Unsicherheit</translation>
    </message>
    <message>
        <source>Fitted law</source>
        <translation>Angepasster Dämpfungsverlauf</translation>
    </message>
    <message>
        <source>Load file</source>
        <translation>Verbraucher-Datei</translation>
    </message>
    <message>
        <source>optional: the cable with whatever is on its far end</source>
        <translation>wahlweise: das Kabel mit dem, was an seinem fernen Ende liegt</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Durchsuc&amp;hen...</translation>
    </message>
    <message>
        <source>Choose the load file</source>
        <translation>Verbraucher-Datei wählen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The port read of files of more than one port</source>
        <translation>Der gelesene Port von Dateien mit mehr als einem Port</translation>
    </message>
    <message>
        <source>&amp;Use port:</source>
        <translation>Port &amp;wählen:</translation>
    </message>
    <message>
        <source>Lo&amp;ad file:</source>
        <translation>&amp;Verbraucher-Datei:</translation>
    </message>
    <message>
        <source>Touchstone (*.s1p *.s2p *.s3p *.s4p *.S1P *.S2P *.S3P *.S4P);;All files (*)</source>
        <translation>Touchstone (*.s1p *.s2p *.s3p *.s4p *.S1P *.S2P *.S3P *.S4P);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 holds %2 ports: choose the port to read under Port, then press Compute.</source>
        <translation>%1 hat %2 Ports: den zu lesenden Port unter „Port wählen“ einstellen, dann „Berechnen“ drücken.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>the open-circuit file</source>
        <translation>der Leerlauf-Datei</translation>
    </message>
    <message>
        <source>the short-circuit file</source>
        <translation>der Kurzschluss-Datei</translation>
    </message>
    <message>
        <source>the load file</source>
        <translation>der Verbraucher-Datei</translation>
    </message>
    <message>
        <source>No time domain of %1: %2</source>
        <translation>Kein Zeitbereich %1: %2</translation>
    </message>
    <message>
        <source>The time domain of %1 is of one point in %2 of its %3, for speed: the resolution stays %4, the range is %5.</source>
        <translation>Der Zeitbereich %1 nimmt der Geschwindigkeit wegen einen Punkt von %2 seiner %3: die Auflösung bleibt %4, die Reichweite ist %5.</translation>
    </message>
    <message>
        <source>The cable is longer than the range of the time domain of %1, %2: reflections from beyond it fold back into it.</source>
        <translation>Das Kabel ist länger als die Reichweite des Zeitbereichs %1, %2: Reflexionen von jenseits davon falten sich in ihn zurück.</translation>
    </message>
</context>
<context>
    <name>quil::LoadSweepJob</name>
    <message>
        <source>there is not enough memory to read and solve these files</source>
        <translation>der Speicher reicht nicht, um diese Dateien zu lesen und die Last zu lösen</translation>
    </message>
</context>
<context>
    <name>quil::LoadSweepTableModel</name>
    <message>
        <source>Frequency (MHz)</source>
        <translation>Frequenz (MHz)</translation>
    </message>
    <message>
        <source>Zab real (Ω)</source>
        <translation>Zab real (Ω)</translation>
    </message>
    <message>
        <source>Zab imaginary (Ω)</source>
        <translation>Zab imaginär (Ω)</translation>
    </message>
    <message>
        <source>Zbc real (Ω)</source>
        <translation>Zbc real (Ω)</translation>
    </message>
    <message>
        <source>Zbc imaginary (Ω)</source>
        <translation>Zbc imaginär (Ω)</translation>
    </message>
    <message>
        <source>Zac real (Ω)</source>
        <translation>Zac real (Ω)</translation>
    </message>
    <message>
        <source>Zac imaginary (Ω)</source>
        <translation>Zac imaginär (Ω)</translation>
    </message>
    <message>
        <source>Net real (Ω)</source>
        <translation>Gesamt real (Ω)</translation>
    </message>
    <message>
        <source>Net imaginary (Ω)</source>
        <translation>Gesamt imaginär (Ω)</translation>
    </message>
</context>
<context>
    <name>quil::LoadSweepWindow</name>
    <message>
        <source>Z&amp;1 file:</source>
        <translation>Z&amp;1-Datei:</translation>
    </message>
    <message>
        <source>Z1 file</source>
        <translation>Z1-Datei</translation>
    </message>
    <message>
        <source>from terminal a to b and c tied together</source>
        <translation>von Anschluss a gegen b und c verbunden</translation>
    </message>
    <message>
        <source>Choose the Z1 file</source>
        <translation>Z1-Datei wählen</translation>
    </message>
    <message>
        <source>Z&amp;2 file:</source>
        <translation>Z&amp;2-Datei:</translation>
    </message>
    <message>
        <source>Z2 file</source>
        <translation>Z2-Datei</translation>
    </message>
    <message>
        <source>from terminal b to a and c tied together</source>
        <translation>von Anschluss b gegen a und c verbunden</translation>
    </message>
    <message>
        <source>Choose the Z2 file</source>
        <translation>Z2-Datei wählen</translation>
    </message>
    <message>
        <source>Z&amp;3 file:</source>
        <translation>Z&amp;3-Datei:</translation>
    </message>
    <message>
        <source>Z3 file</source>
        <translation>Z3-Datei</translation>
    </message>
    <message>
        <source>from terminal c to a and b tied together</source>
        <translation>von Anschluss c gegen a und b verbunden</translation>
    </message>
    <message>
        <source>Choose the Z3 file</source>
        <translation>Z3-Datei wählen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Durchsuc&amp;hen...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Choose the three files and press Compute.</source>
        <translation>Die drei Dateien wählen und „Berechnen“ drücken.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Resistance and reactance</source>
        <translation>Wirk- und Blindwiderstand</translation>
    </message>
    <message>
        <source>Magnitude and angle</source>
        <translation>Betrag und Winkel</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>&amp;Plot:</source>
        <translation>&amp;Darstellung:</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic frequency</source>
        <translation>L&amp;ogarithmische Frequenz</translation>
    </message>
    <message>
        <source>Logarithmic frequency</source>
        <translation>Logarithmische Frequenz</translation>
    </message>
    <message>
        <source>Zab</source>
        <translation>Zab</translation>
    </message>
    <message>
        <source>Zbc</source>
        <translation>Zbc</translation>
    </message>
    <message>
        <source>Zac</source>
        <translation>Zac</translation>
    </message>
    <message>
        <source>Net impedance</source>
        <translation>Gesamtimpedanz</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Ko&amp;pieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Sa&amp;ve Plot...</source>
        <translation>Diagramme spei&amp;chern...</translation>
    </message>
    <message>
        <source>Save Plot...</source>
        <translation>Diagramme speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Touchstone one-port (*.s1p *.S1P);;All files (*)</source>
        <translation>Touchstone-Eintor (*.s1p *.S1P);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Enter the path of the Z1 file, or choose it with Browse...</source>
        <translation>Den Pfad der Z1-Datei eingeben oder mit „Durchsuchen...“ wählen</translation>
    </message>
    <message>
        <source>Enter the path of the Z2 file, or choose it with Browse...</source>
        <translation>Den Pfad der Z2-Datei eingeben oder mit „Durchsuchen...“ wählen</translation>
    </message>
    <message>
        <source>Enter the path of the Z3 file, or choose it with Browse...</source>
        <translation>Den Pfad der Z3-Datei eingeben oder mit „Durchsuchen...“ wählen</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 und %3</translation>
    </message>
    <message>
        <source>The load cannot be solved where the impedances give a zero divisor (%1 of %2 points, the first at %3).</source>
        <translation>Die Last ist nicht lösbar, wo die Impedanzen einen Nullteiler ergeben (%1 von %2 Punkten, der erste bei %3).</translation>
    </message>
    <message>
        <source>%1:   %2 points from %3 to %4.</source>
        <translation>%1:   %2 Punkte von %3 bis %4.</translation>
    </message>
    <message>
        <source>Not the results of the inputs shown (press Compute): %1</source>
        <translation>Nicht die Ergebnisse der angezeigten Eingaben („Berechnen“ drücken): %1</translation>
    </message>
    <message>
        <source>|Z|</source>
        <translation>|Z|</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Modell: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Copied %1 row.</source>
        <translation>%1 Zeile kopiert.</translation>
    </message>
    <message>
        <source>Copied %1 rows.</source>
        <translation>%1 Zeilen kopiert.</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Diagramme speichern</translation>
    </message>
    <message>
        <source>Saved the plots to %1.</source>
        <translation>Diagramme in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Load Sweep - Quil</source>
        <translation>Last-Sweep - Quil</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>quil::SmithChart</name>
    <message>
        <source>Smith chart</source>
        <translation>Smith-Diagramm</translation>
    </message>
    <message>
        <source>Smith chart readout</source>
        <translation>Anzeige des Smith-Diagramms</translation>
    </message>
    <message>
        <source>%1 at %2 MHz
Γ = %3   Z = %4 Ω</source>
        <translation>%1 bei %2 MHz
Γ = %3   Z = %4 Ω</translation>
    </message>
</context>
<context>
    <name>quil::SweepExport</name>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>das Bild konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The results shown are those of %1, not of the inputs shown now. Export them anyway?</source>
        <translation>Die angezeigten Ergebnisse sind die von %1, nicht die der jetzt angezeigten Eingaben. Trotzdem exportieren?</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Exported %1 points to %2.</source>
        <translation>%1 Punkte nach %2 exportiert.</translation>
    </message>
</context>
<context>
    <name>quil::SweepMarkerModel</name>
    <message>
        <source>Marker</source>
        <translation>Marker</translation>
    </message>
</context>
<context>
    <name>quil::SweepPlot</name>
    <message>
        <source>Frequency (MHz)</source>
        <translation>Frequenz (MHz)</translation>
    </message>
    <message>
        <source>%1 plot</source>
        <translation>Diagramm %1</translation>
    </message>
    <message>
        <source>Drag to zoom, right-click to zoom out, double-click to see the whole sweep; click or press Enter for a marker</source>
        <translation>Ziehen zum Zoomen, Rechtsklick zum Verkleinern, Doppelklick für den ganzen Sweep; Klick oder Eingabetaste für einen Marker</translation>
    </message>
    <message>
        <source>%1 readout</source>
        <translation>Anzeige %1</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
</context>
<context>
    <name>quil::SweepRunner</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Computing...</source>
        <translation>Berechnung läuft...</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Abgebrochen.</translation>
    </message>
</context>
<context>
    <name>quil::TimeDomainPanel</name>
    <message>
        <source>Time domain of</source>
        <translation>Zeitbereich für</translation>
    </message>
    <message>
        <source>Time domain shows</source>
        <translation>Zeitbereich zeigt</translation>
    </message>
    <message>
        <source>Impedance</source>
        <translation>Impedanz</translation>
    </message>
    <message>
        <source>Step ρ</source>
        <translation>Sprungantwort ρ</translation>
    </message>
    <message>
        <source>T&amp;ime domain of:</source>
        <translation>Zeitbereich f&amp;ür:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>Gr&amp;öße:</translation>
    </message>
    <message>
        <source>Time domain</source>
        <translation>Zeitbereich</translation>
    </message>
    <message>
        <source>Time-domain markers</source>
        <translation>Marker im Zeitbereich</translation>
    </message>
    <message>
        <source>Time domain note</source>
        <translation>Hinweis zum Zeitbereich</translation>
    </message>
    <message>
        <source>Open-circuit file</source>
        <translation>Leerlauf-Datei</translation>
    </message>
    <message>
        <source>Short-circuit file</source>
        <translation>Kurzschluss-Datei</translation>
    </message>
    <message>
        <source>Load file</source>
        <translation>Verbraucher-Datei</translation>
    </message>
    <message>
        <source>No time domain of this file: see the notes.</source>
        <translation>Kein Zeitbereich dieser Datei: siehe die Hinweise.</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Distance (ft)</source>
        <translation>Entfernung (ft)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Entfernung (m)</translation>
    </message>
    <message>
        <source>|Impulse|</source>
        <translation>|Impuls|</translation>
    </message>
    <message>
        <source>Cable end, %1 %2</source>
        <translation>Kabelende, %1 %2</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 Ω, ρ %2</source>
        <translation>%1 Ω, ρ %2</translation>
    </message>
    <message>
        <source>|impulse| %1</source>
        <translation>|Impuls| %1</translation>
    </message>
    <message>
        <source>Marker %1: %2, %3</source>
        <translation>Marker %1: %2, %3</translation>
    </message>
</context>
</TS>
