#!/usr/bin/python3
"""The real program read through the accessibility bus as a screen reader reads
it: every edit and every result of the measurement form and of the coax dialog
must give its name and its value as text, before and after Compute and after
edits made through the bus; results are read-only. The texts must be those
quil-calc prints for the same readings, which come from the same code, in any
language the program speaks. The Coax Sweep window's summary, notes and marker
table are read the same way, and so are the Load Sweep window's fields, its
table and its "Circuit models" panel.

Usage: accessibility_test.py QUIL QUIL_CALC WITH_XVFB [LANG]
With LANG (such as de_DE.UTF-8) the program runs in that locale alone and must
speak its language: German for German, English for one it has no translation
for. Without it, it runs as CTest starts it, in English.
It starts itself again on a private D-Bus session (dbus-run-session), whose
accessibility bus (at-spi2-core) is started on demand, and on an Xvfb screen
of its own (WITH_XVFB), with its runtime and settings folders in a scratch
folder. It needs Debian's python3-pyatspi, hence Debian's own Python.
"""

import json
import os
import subprocess
import sys
import tempfile
import time

# The README's pair of Touchstone files.
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "examples")
SWEEP_TITLE = "Coax Sweep - Quil"
# How the summary of that pair, swapped, starts.
SWAPPED_SOURCE = "coax-100ft-open.s1p and coax-100ft-short.s1p, 100 feet:"
LOAD_SWEEP_TITLE = "Load Sweep - Quil"
# The Load Sweep window's fields and what each says it measures.
LOAD_SWEEP_FIELDS = [
    ("Z1 file", "load-z1.s1p", "from terminal a to b and c tied together"),
    ("Z2 file", "load-z2.s1p", "from terminal b to a and c tied together"),
    ("Z3 file", "load-z3.s1p", "from terminal c to a and b tied together"),
]
# How the models panel reads two of the branches those files give.
ZAB_MODEL = "Zab: series R-L, 10.0 \u03a9 + 1.00 \u00b5H"
ZAB_CIRCUIT = "series R-L: 10.0 \u03a9 + 1.00 \u00b5H"
ZAC_MODEL = "Zac: parallel R-C, 1.00 k\u03a9 \u2225 20.0 pF"

# Each edit's name, its quil-calc option and the text it starts with.
FORM_EDITS = [
    ("Z1 resistance", "resistance1", "300"),
    ("Z1 dial reading", "dialReactance1", "400"),
    ("Z2 resistance", "resistance2", "300"),
    ("Z2 dial reading", "dialReactance2", "400"),
    ("Z3 resistance", "resistance3", "30"),
    ("Z3 dial reading", "dialReactance3", "40"),
    ("Z1 dial offset", "dialOffset1", "0"),
    ("Z2 dial offset", "dialOffset2", "0"),
    ("Z3 dial offset", "dialOffset3", "0"),
    ("Frequency", "frequencyMhz", "1"),
]

# Each result field's name, and where quil-calc load --json has its text.
FORM_RESULTS = [("Z1 corrected reactance", ("correctedText1",)),
                ("Z2 corrected reactance", ("correctedText2",)),
                ("Z3 corrected reactance", ("correctedText3",))]
for _row, _field in [("Zab", "zabText"), ("Zbc", "zbcText"), ("Zac", "zacText"),
                     ("Net impedance", "znetText")]:
    for _part, _key in [("real part", "real"), ("imaginary part", "imaginary"),
                        ("magnitude", "magnitude"), ("angle", "angle")]:
        FORM_RESULTS.append((f"{_row} {_part}", (_field, _key)))

COAX_EDITS = [
    ("Zsc resistance", "shortResistance", "4.8"),
    ("Zsc reactance", "shortReactance", "-11.2"),
    ("Zoc resistance", "openResistance", "85"),
    ("Zoc reactance", "openReactance", "179"),
    ("Length in feet", "lengthFeet", "100"),
    ("Frequency in MHz", "frequencyMhz", "7.15"),
]

COAX_RESULTS = [
    ("Zo magnitude", ("zoMagnitudeText",)),
    ("Zo angle", ("zoAngleText",)),
    ("Velocity factor", ("velocityFactorText",)),
    ("Loss in dB", ("lossText",)),
]

MAIN_TITLE = "Untitled - Quil"
COAX_TITLE = "Calculate Zo, VF and Loss of a Coax"
WAIT_SECONDS = 20

# The texts above as the German translation gives them, with the keys of the
# File menu and of its Exit, and those of the Coax Sweep window.
GERMAN = {
    "Z1 resistance": "Z1 Wirkwiderstand", "Z2 resistance": "Z2 Wirkwiderstand",
    "Z3 resistance": "Z3 Wirkwiderstand", "Z1 dial reading": "Z1 Skalenwert",
    "Z2 dial reading": "Z2 Skalenwert", "Z3 dial reading": "Z3 Skalenwert",
    "Z1 dial offset": "Z1 Skalenversatz", "Z2 dial offset": "Z2 Skalenversatz",
    "Z3 dial offset": "Z3 Skalenversatz", "Frequency": "Frequenz",
    "Z1 corrected reactance": "Z1 korrigierter Blindwiderstand",
    "Z2 corrected reactance": "Z2 korrigierter Blindwiderstand",
    "Z3 corrected reactance": "Z3 korrigierter Blindwiderstand",
    "Zsc resistance": "Zsc Wirkwiderstand", "Zsc reactance": "Zsc Blindwiderstand",
    "Zoc resistance": "Zoc Wirkwiderstand", "Zoc reactance": "Zoc Blindwiderstand",
    "Length in feet": "Länge in Fuß", "Frequency in MHz": "Frequenz in MHz",
    "Zo magnitude": "Zo Betrag", "Zo angle": "Zo Winkel",
    "Velocity factor": "Verkürzungsfaktor VF", "Loss in dB": "Dämpfung in dB",
    "Compute": "Berechnen", "Done": "Fertig",
    MAIN_TITLE: "Unbenannt - Quil",
    COAX_TITLE: "Zo, VF und Dämpfung eines Koaxkabels berechnen",
    "Save changes to Untitled?": "Änderungen an Unbenannt speichern?",
    "No": "Nein", "File": "Datei",
    "alt+f": "alt+d", "x": "b",
    SWEEP_TITLE: "Koax-Sweep - Quil", "Short-circuit file": "Kurzschluss-Datei",
    "Open-circuit file": "Leerlauf-Datei", "Length": "Länge", "Summary": "Zusammenfassung",
    "Notes": "Hinweise", "Markers": "Marker", "|Zo| and angle plot": "Diagramm |Zo| und Winkel",
    SWAPPED_SOURCE: "coax-100ft-open.s1p und coax-100ft-short.s1p, 100 Fuß:",
    "points from": "Punkte von", "swapped": "vertauscht", "Frequency (MHz)": "Frequenz (MHz)",
    "e": "l", LOAD_SWEEP_TITLE: "Last-Sweep - Quil", "Z1 file": "Z1-Datei",
    "Z2 file": "Z2-Datei", "Z3 file": "Z3-Datei",
    "from terminal a to b and c tied together": "von Anschluss a gegen b und c verbunden",
    "from terminal b to a and c tied together": "von Anschluss b gegen a und c verbunden",
    "from terminal c to a and b tied together": "von Anschluss c gegen a und b verbunden",
    "Points": "Punkte", "Circuit models": "Ersatzschaltungen", "Zab model": "Zab Modell",
    "Zab circuit": "Zab Schaltung", "Zac model": "Zac Modell", "RMS residual": "RMS-Restfehler",
    ZAB_MODEL: "Zab: R-L in Reihe, 10.0 \u03a9 + 1.00 \u00b5H",
    ZAB_CIRCUIT: "R-L in Reihe: 10.0 \u03a9 + 1.00 \u00b5H",
    ZAC_MODEL: "Zac: R-C parallel, 1.00 k\u03a9 \u2225 20.0 pF",
}
for _row, _german in [("Zab", "Zab"), ("Zbc", "Zbc"), ("Zac", "Zac"),
                      ("Net impedance", "Gesamtimpedanz")]:
    for _part, _teil in [("real part", "Realteil"), ("imaginary part", "Imaginärteil"),
                         ("magnitude", "Betrag"), ("angle", "Winkel")]:
        GERMAN[f"{_row} {_part}"] = f"{_german} {_teil}"


def german(english):
    return GERMAN.get(english, english)


# What the program shows for an English text, in the language it runs in.
in_language = str


class Checks:
    def __init__(self):
        self.failures = 0
        self.passes = 0

    def expect(self, ok, what):
        if ok:
            self.passes += 1
        else:
            self.failures += 1
            print(f"FAIL: {what}", file=sys.stderr)
        return ok


def wait_for(what, probe):
    """probe()'s first true answer within WAIT_SECONDS; raises naming `what` when none comes."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise RuntimeError(f"no {what} within {WAIT_SECONDS} s")
        time.sleep(0.1)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def by_name(root, names):
    """The accessible objects under root called by each of names as the
    program shows them, by the English name."""
    shown = {in_language(name): name for name in names}
    found = {}
    for node in descendants(root):
        name = shown.get(node.name)
        if name is not None and name not in found:
            found[name] = node
    return found


def window(app, title):
    for node in app:
        if node is not None and node.name == in_language(title):
            return node
    return None


def read_text(node):
    """What a screen reader reads as the object's value: its text."""
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def quil_calc(quil_calc_path, command, readings):
    args = [quil_calc_path, command, "--json"]
    for option, value in readings.items():
        args.append(f"--{option}={value}")
    return json.loads(subprocess.run(args, check=True, capture_output=True, text=True).stdout)


def expected_text(solution, path):
    value = solution
    for key in path:
        value = value[key]
    return value


def check_fields(checks, fields, edits, results, readings, solution, when):
    """Every edit reads as its reading and every result as quil-calc's text
    (empty when solution is None), each under its own name; results are
    read-only."""
    import pyatspi

    for name, option, _ in edits:
        node = fields.get(name)
        if not checks.expect(node is not None, f"{when}: no edit named \"{name}\""):
            continue
        text = read_text(node)
        checks.expect(text == readings[option],
                      f"{when}: edit \"{name}\" reads {text!r}, not {readings[option]!r}")
        checks.expect(not node.getState().contains(pyatspi.STATE_READ_ONLY),
                      f"{when}: edit \"{name}\" is read-only")
    for name, path in results:
        node = fields.get(name)
        if not checks.expect(node is not None, f"{when}: no result named \"{name}\""):
            continue
        want = "" if solution is None else expected_text(solution, path)
        text = read_text(node)
        if not checks.expect(text is not None,
                             f"{when}: result \"{name}\" gives no text (role {node.getRoleName()})"):
            continue
        checks.expect(text == want, f"{when}: result \"{name}\" reads {text!r}, not {want!r}")
        checks.expect(node.getState().contains(pyatspi.STATE_READ_ONLY),
                      f"{when}: result \"{name}\" is not read-only")


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def type_into(fields, name, text):
    fields[name].queryEditableText().setTextContents(text)


def wait_results(fields, results, solution):
    """Waits until the results read as solution's texts (the last is set last)."""
    name, path = results[-1]
    want = expected_text(solution, path)
    wait_for(f"result \"{name}\" reading {want!r}",
             lambda: read_text(fields[name]) == want)


def focus_window_of(pid, title):
    found = wait_for(f"window \"{in_language(title)}\"", lambda: subprocess.run(
        ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name",
         f"^{in_language(title)}$"],
        capture_output=True, text=True).stdout.split())
    # With no window manager nobody gives a window the keyboard; do it as a click would.
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True)


def inside(quil, quil_calc_path, language):
    import dbus
    import pyatspi

    global in_language
    if language.startswith("de"):
        in_language = german

    # What a screen reader does first: turn accessibility on for the session.
    bus = dbus.SessionBus()
    status = dbus.Interface(bus.get_object("org.a11y.Bus", "/org/a11y/bus"),
                            "org.freedesktop.DBus.Properties")
    status.Set("org.a11y.Status", "IsEnabled", True)

    checks = Checks()
    program = subprocess.Popen([quil])
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for("application \"Quil\" on the accessibility bus",
                       lambda: next((a for a in desktop if a is not None and a.name == "Quil"), None))
        main = wait_for(f"window \"{in_language(MAIN_TITLE)}\"", lambda: window(app, MAIN_TITLE))
        checks.expect("File" in by_name(main, {"File"}),
                      f"the menu bar has no menu \"{in_language('File')}\"")

        # The form: at the start, after Compute, and after edits and Compute again.
        names = {n for n, _, _ in FORM_EDITS} | {n for n, _ in FORM_RESULTS} | {"Compute"}
        form = by_name(main, names)
        readings = {option: start for _, option, start in FORM_EDITS}
        check_fields(checks, form, FORM_EDITS, FORM_RESULTS, readings, None, "form at the start")
        press(form["Compute"])
        solution = quil_calc(quil_calc_path, "load", readings)
        wait_results(form, FORM_RESULTS, solution)
        check_fields(checks, form, FORM_EDITS, FORM_RESULTS, readings, solution,
                     "form after Compute")
        # Three pure resistances: a negative branch and a negative net impedance.
        edits = {"resistance1": "100", "dialReactance1": "0", "resistance2": "100",
                 "dialReactance2": "0", "resistance3": "10", "dialReactance3": "0",
                 "frequencyMhz": "7.15"}
        by_option = {option: name for name, option, _ in FORM_EDITS}
        for option, text in edits.items():
            type_into(form, by_option[option], text)
        readings.update(edits)
        press(form["Compute"])
        solution = quil_calc(quil_calc_path, "load", readings)
        wait_results(form, FORM_RESULTS, solution)
        check_fields(checks, form, FORM_EDITS, FORM_RESULTS, readings, solution,
                     "form after edits and Compute")
        checks.expect(read_text(form["Zab angle"]) == "180.00",
                      f"Zab angle reads {read_text(form['Zab angle'])!r}, not '180.00'")

        # File > CoaxZ, the first item of the File menu.
        focus_window_of(program.pid, MAIN_TITLE)
        subprocess.run(["xdotool", "key", in_language("alt+f"), "Return"], check=True)
        dialog = wait_for(f"window \"{in_language(COAX_TITLE)}\"", lambda: window(app, COAX_TITLE))
        names = {n for n, _, _ in COAX_EDITS} | {n for n, _ in COAX_RESULTS} | {"Compute", "Done"}
        coax = wait_for("the coax dialog's controls",
                        lambda: (lambda f: f if len(f) == len(names) else None)(by_name(dialog, names)))
        readings = {option: start for _, option, start in COAX_EDITS}
        check_fields(checks, coax, COAX_EDITS, COAX_RESULTS, readings, None, "coax at the start")
        press(coax["Compute"])
        solution = quil_calc(quil_calc_path, "coax", readings)
        wait_results(coax, COAX_RESULTS, solution)
        check_fields(checks, coax, COAX_EDITS, COAX_RESULTS, readings, solution,
                     "coax after Compute")
        edits = {"lengthFeet": "50", "frequencyMhz": "14.3", "shortReactance": "-20"}
        by_option = {option: name for name, option, _ in COAX_EDITS}
        for option, text in edits.items():
            type_into(coax, by_option[option], text)
        readings.update(edits)
        press(coax["Compute"])
        solution = quil_calc(quil_calc_path, "coax", readings)
        wait_results(coax, COAX_RESULTS, solution)
        check_fields(checks, coax, COAX_EDITS, COAX_RESULTS, readings, solution,
                     "coax after edits and Compute")
        press(coax["Done"])
        wait_for(f"\"{COAX_TITLE}\" to close", lambda: window(app, COAX_TITLE) is None)

        # File > Coax Sweep..., the second item of the File menu, on the
        # README's pair swapped: the summary names the files and the length,
        # the notes say the pair looks swapped, and a marker placed with Enter
        # on a plot is read from the marker table.
        focus_window_of(program.pid, MAIN_TITLE)
        subprocess.run(["xdotool", "key", in_language("alt+f"), "w"], check=True)
        sweep = wait_for(f"window \"{in_language(SWEEP_TITLE)}\"",
                         lambda: window(app, SWEEP_TITLE))
        names = {"Short-circuit file", "Open-circuit file", "Length", "Compute", "Summary", "Notes",
                 "Markers", "|Zo| and angle plot"}
        found = wait_for("the Coax Sweep window's controls",
                         lambda: (lambda f: f if len(f) == len(names) else None)(by_name(sweep, names)))
        type_into(found, "Short-circuit file", os.path.join(EXAMPLES, "coax-100ft-open.s1p"))
        type_into(found, "Open-circuit file", os.path.join(EXAMPLES, "coax-100ft-short.s1p"))
        type_into(found, "Length", "100")
        press(found["Compute"])
        summary = wait_for("the summary of the swapped pair", lambda: (
            lambda d: d if d.startswith(in_language(SWAPPED_SOURCE)) else None)(
                found["Summary"].description))
        checks.expect(in_language("points from") in summary, f"the summary reads {summary!r}")
        notes = found["Notes"].description
        checks.expect(in_language("swapped") in notes,
                      f"the notes read {notes!r}, not that the pair is swapped")
        found["|Zo| and angle plot"].queryComponent().grabFocus()
        focus_window_of(program.pid, SWEEP_TITLE)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        markers = found["Markers"].queryTable()
        wait_for("a row in the marker table", lambda: markers.nRows == 1 or None)
        number = markers.getAccessibleAt(0, 0).name
        frequency = markers.getAccessibleAt(0, 1).name
        checks.expect(number == "1", f"the marker table's first row is marker {number!r}")
        checks.expect(frequency.replace(".", "", 1).isdigit(),
                      f"the marker's frequency reads {frequency!r}")
        header = markers.getColumnHeader(1).name if markers.getColumnHeader(1) else None
        checks.expect(header == in_language("Frequency (MHz)"),
                      f"the marker table's column reads {header!r}")

        # File > Load Sweep... on the README's three files: each field says
        # what it measures, the table holds every point with its column
        # titles, and the models panel reads each branch's circuit.
        focus_window_of(program.pid, MAIN_TITLE)
        subprocess.run(["xdotool", "key", in_language("alt+f"), in_language("e")], check=True)
        load = wait_for(f"window \"{in_language(LOAD_SWEEP_TITLE)}\"",
                        lambda: window(app, LOAD_SWEEP_TITLE))
        names = {n for n, _, _ in LOAD_SWEEP_FIELDS} | {
            "Compute", "Points", "Circuit models", "Zab model", "Zab circuit", "Zac model"}
        found = wait_for("the Load Sweep window's controls",
                         lambda: (lambda f: f if len(f) == len(names) else None)(by_name(load, names)))
        for name, file, terminals in LOAD_SWEEP_FIELDS:
            description = found[name].description
            checks.expect(description == in_language(terminals),
                          f"{name} is described as {description!r}")
            type_into(found, name, os.path.join(EXAMPLES, file))
        press(found["Compute"])
        points = found["Points"].queryTable()
        wait_for("the Load Sweep table's rows", lambda: points.nRows == 10 or None)
        header = points.getColumnHeader(1).name if points.getColumnHeader(1) else None
        checks.expect(header == in_language("Zab real (\u03a9)"),
                      f"the table's second column reads {header!r}")
        frequency = points.getAccessibleAt(0, 0).name
        checks.expect(frequency == "3.000000", f"the table's first frequency reads {frequency!r}")
        zab = wait_for("the Zab model", lambda: (
            lambda d: d if d.startswith(in_language(ZAB_MODEL)) else None)(
                found["Zab model"].description))
        checks.expect(in_language("RMS residual") in zab, f"the Zab model reads {zab!r}")
        circuit = found["Zab circuit"].description
        checks.expect(circuit == in_language(ZAB_CIRCUIT),
                      f"the Zab circuit is described as {circuit!r}")
        zac = found["Zac model"].description
        checks.expect(zac.startswith(in_language(ZAC_MODEL)),
                      f"the Zac model reads {zac!r}")

        # File > Exit asks about the edited readings, as a screen reader hears
        # it; No leaves them unsaved.
        focus_window_of(program.pid, MAIN_TITLE)
        subprocess.run(["xdotool", "key", in_language("alt+f"), in_language("x")], check=True)
        question = wait_for("the question to save the changes", lambda: window(app, "Quil"))
        wait_for("the question's text", lambda: by_name(question, {"Save changes to Untitled?"}))
        press(wait_for("its button \"No\"", lambda: by_name(question, {"No"}).get("No")))
        status = program.wait(timeout=WAIT_SECONDS)
        checks.expect(status == 0, f"quil ended with status {status} after File > Exit")
    except RuntimeError as error:
        checks.expect(False, str(error))
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    print(f"{checks.passes} passed, {checks.failures} failed")
    return 1 if checks.failures else 0


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--inside":
        return inside(*sys.argv[2:5])
    quil, quil_calc_path, with_xvfb = sys.argv[1:4]
    language = sys.argv[4] if len(sys.argv) > 4 else ""
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("WAYLAND_DISPLAY", None)
        if language:
            for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
                env.pop(variable, None)
            env["LANG"] = language
        for variable, folder in [("XDG_RUNTIME_DIR", "runtime"), ("XDG_CONFIG_HOME", "config"),
                                 ("XDG_CACHE_HOME", "cache"), ("XDG_DATA_HOME", "data")]:
            env[variable] = os.path.join(work, folder)
            os.mkdir(env[variable], 0o700)
        return subprocess.run(
            ["dbus-run-session", "--", with_xvfb, sys.executable, os.path.abspath(__file__),
             "--inside", quil, quil_calc_path, language], env=env).returncode


if __name__ == "__main__":
    sys.exit(main())
