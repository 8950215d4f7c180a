#pragma once
// Texts in the user's language, through Qt's translation system. The resource
// tables' texts are marked in res/ with QT_TRANSLATE_NOOP under the context of
// their kind of table and translated where the platform shows them; the
// windows above translate their own texts with AfxTranslate, which lupdate
// reads as it reads QCoreApplication::translate.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The contexts of the tables' texts.
namespace TextContext {
inline constexpr char Dialog[] = "Dialog";  // templates: captions, control texts, accessible names
inline constexpr char Menu[] = "Menu";
inline constexpr char String[] = "String";  // the string table: titles, prompts, tool tips
}  // namespace TextContext

// `sourceText` (UTF-8) as the installed translations give it under `context`;
// the text itself when none has it.
std::string AfxTranslate(const char* context, std::string_view sourceText);

// `format` with %1 to %9 replaced by the parts given, in one pass, so that a
// "%2" inside a part stays as it is: for translated texts, whose words may put
// the parts in another order.
std::string AfxFormatText(std::string_view format, std::initializer_list<std::string_view> parts);
std::string AfxFormatText(std::string_view format, const std::vector<std::string>& parts);
