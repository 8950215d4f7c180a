#include "platform/winapp/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);

    // One character for each byte: the options, all ASCII, read as they are,
    // and the file names come back byte for byte in the file system's
    // encoding, which need not be UTF-8.
    QStringList words{QString()};  // the parser skips the program's name
    for (const std::string& argument : arguments) {
        words << QString::fromLatin1(argument.data(), static_cast<qsizetype>(argument.size()));
    }
    // Unknown options make parse() report failure; they are told, not refused.
    parser.parse(words);

    CommandLine line;
    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    for (const QString& name : parser.unknownOptionNames()) {
        line.unknownOptions.push_back((name.size() == 1 ? "-" : "--") +
                                      name.toLatin1().toStdString());
    }
    for (const QString& file : parser.positionalArguments()) {
        line.fileNames.push_back(file.toLatin1().toStdString());
    }
    return line;
}
