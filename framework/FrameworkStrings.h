#pragma once

#include <string>
#include <string_view>

#include "core/TextTranslation.h"

// Texts that the framework itself shows, in UTF-8, with their string-table numbers. Each is
// shown through Text, in the language the program speaks.
namespace FrameworkStrings {
inline constexpr const char* kOpenFileCaption =
    VX_TRANSLATE_NOOP("FrameworkStrings", "開く"); // 61440
inline constexpr const char* kSaveAsCaption =
    VX_TRANSLATE_NOOP("FrameworkStrings", "名前を付けて保存"); // 61441
// "*" rather than "*.*": on Linux a file name need not have a dot, and "*.*" would hide it.
inline constexpr const char* kAllFilesFilter =
    VX_TRANSLATE_NOOP("FrameworkStrings", "すべてのﾌｧｲﾙ (*)");                          // 61442
inline constexpr const char* kUntitled = VX_TRANSLATE_NOOP("FrameworkStrings", "無題"); // 61443
inline constexpr const char* kSaveChangesQuestion =
    VX_TRANSLATE_NOOP("FrameworkStrings", "%1 への変更を保存しますか?"); // 61699
inline constexpr const char* kCreateEmptyDocFailed =
    VX_TRANSLATE_NOOP("FrameworkStrings", "空のﾄﾞｷｭﾒﾝﾄの作成に失敗しました。");

inline std::string Text(const char* text) {
    return Translate("FrameworkStrings", text);
}
} // namespace FrameworkStrings

// `text` with its first "%1" replaced by `value`: how the texts above and the file-error
// messages name a file.
inline std::string WithArgument(std::string text, std::string_view value) {
    if (const auto at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}
