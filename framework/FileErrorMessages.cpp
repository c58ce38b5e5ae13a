#include "framework/FileErrorMessages.h"

#include <array>

#include "framework/FrameworkStrings.h"

namespace {

// Indexed by the cause, 0 to 14.
constexpr std::array<const char*, 15> kFileErrorTexts{
    "ｴﾗｰはありませんでした。",
    "%1 へのｱｸｾｽ中に不明なｴﾗｰが発生しました。",
    "%1 が見つかりませんでした。",
    "%1 には無効なﾊﾟｽが含まれています。",
    "開いているﾌｧｲﾙが多すぎるため、%1 を開けませんでした。",
    "%1 へのｱｸｾｽは拒否されました。",
    "%1 へ無効なﾌｧｲﾙ ﾊﾝﾄﾞﾙが関連付けられていました。",
    "現在のﾃﾞｨﾚｸﾄﾘ %1 は削除できませんでした。",
    "%1 を作成できませんでした。そのﾃﾞｨﾚｸﾄﾘはいっぱいです。",
    "%1 のｼｰｸに失敗しました。",
    "%1 へのｱｸｾｽ中にﾊｰﾄﾞｳｪｱ I/O ｴﾗｰが報告されました。",
    "%1 へのｱｸｾｽ中に共有違反が発生しました。",
    "%1 へのｱｸｾｽ中にﾛｯｸ違反が発生しました。",
    "%1 へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。",
    "%1 の末尾以降にｱｸｾｽしようとしました。",
};

} // namespace

std::string UnexpectedFileFormatMessage() {
    return "予期しないﾌｧｲﾙ形式です。";
}

std::string OpenFailedMessage() {
    return "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。";
}

std::string SaveFailedMessage() {
    return "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。";
}

std::string FileErrorMessage(CFileException::Cause cause, const std::string& fullPath) {
    const auto index = static_cast<std::size_t>(cause);
    return WithArgument(kFileErrorTexts[index < kFileErrorTexts.size() ? index : 1], fullPath);
}
