#pragma once

// Texts that the framework itself shows, in UTF-8, with their string-table numbers.
namespace FrameworkStrings {
inline constexpr const char* kOpenFileCaption = "開く";                         // 61440
inline constexpr const char* kAllFilesFilter = "すべてのﾌｧｲﾙ (*)";              // 61442
inline constexpr const char* kCreateEmptyDocFailed = "空のﾄﾞｷｭﾒﾝﾄの作成に失敗しました。";
} // namespace FrameworkStrings
