#pragma once

#include <string>
#include <string_view>

// Texts that the framework itself shows, in UTF-8, with their string-table numbers.
namespace FrameworkStrings {
inline constexpr const char* kOpenFileCaption = "開く";           // 61440
inline constexpr const char* kSaveAsCaption = "名前を付けて保存"; // 61441
// "*" rather than "*.*": on Linux a file name need not have a dot, and "*.*" would hide it.
inline constexpr const char* kAllFilesFilter = "すべてのﾌｧｲﾙ (*)";                // 61442
inline constexpr const char* kUntitled = "無題";                                  // 61443
inline constexpr const char* kSaveChangesQuestion = "%1 への変更を保存しますか?"; // 61699
inline constexpr const char* kCreateEmptyDocFailed = "空のﾄﾞｷｭﾒﾝﾄの作成に失敗しました。";
} // namespace FrameworkStrings

// `text` with its first "%1" replaced by `value`: how the texts above and the file-error
// messages name a file.
inline std::string WithArgument(std::string text, std::string_view value) {
    if (const auto at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}
