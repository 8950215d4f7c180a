#pragma once
// The program in the user's language: its own translation for the first of
// the user's UI languages that has one, from <program>_<language>.qm in
// <bin>/../share/<program>/translations wherever the prefix was moved to, and
// Qt's own (qtbase) for that same language, so that standard dialogs and
// buttons match. English comes first when the user puts it first; a language
// with no translation of the program's leaves everything in English, Qt's
// buttons too.

// Installs them into the running application; false when the program stays in English.
bool AfxInstallTranslations();
