#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

// The tool's messages are written in English and put through QCoreApplication::translate, which gives them in
// the user's language where ToolTranslation found one. The tool's paths, names and streams are UTF-8
// std::strings; these two convert at the border.

// A path, name or other text of the tool as an argument of a translated message.
inline QString Arg(const std::string &text)
{
    return QString::fromStdString(text);
}

// A translated message as the UTF-8 that the tool writes.
inline std::string Utf8(const QString &text)
{
    return text.toStdString();
}
