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

    QStringList words{QString()};  // the parser skips the program's name
    for (const std::string& argument : arguments) words << QString::fromStdString(argument);
    // Unknown options make parse() report failure; they are told, not refused.
    parser.parse(words);

    CommandLine line;
    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    for (const QString& name : parser.unknownOptionNames()) {
        line.unknownOptions.push_back((name.size() == 1 ? "-" : "--") + name.toStdString());
    }
    for (const QString& file : parser.positionalArguments()) {
        line.fileNames.push_back(file.toStdString());
    }
    return line;
}
