#include "framework/FileErrorMessages.h"

#include <array>
#include <cerrno>
#include <sys/stat.h>

#include "framework/FrameworkStrings.h"

namespace {

constexpr const char* kContext = "FileErrorMessages";

// Indexed by the cause, 0 to 14.
constexpr std::array<const char*, 15> kFileErrorTexts{
    VX_TRANSLATE_NOOP("FileErrorMessages", "ｴﾗｰはありませんでした。"),
    VX_TRANSLATE_NOOP("FileErrorMessages", "%1 へのｱｸｾｽ中に不明なｴﾗｰが発生しました。"),
    VX_TRANSLATE_NOOP("FileErrorMessages", "%1 が見つかりませんでした。"),
    VX_TRANSLATE_NOOP("FileErrorMessages", "%1 には無効なﾊﾟｽが含まれています。"),
    VX_TRANSLATE_NOOP("FileErrorMessages", "開いているﾌｧｲﾙが多すぎるため、%1 を開けませんでした。"),
    VX_TRANSLATE_NOOP("FileErrorMessages", "%1 へのｱｸｾｽは拒否されました。"),
    VX_TRANSLATE_NOOP("FileErrorMessages", "%1 へ無効なﾌｧｲﾙ ﾊﾝﾄﾞﾙが関連付けられていました。"),
    VX_TRANSLATE_NOOP("FileErrorMessages", "現在のﾃﾞｨﾚｸﾄﾘ %1 は削除できませんでした。"),
    VX_TRANSLATE_NOOP("FileErrorMessages",
                      "%1 を作成できませんでした。そのﾃﾞｨﾚｸﾄﾘはいっぱいです。"),
    VX_TRANSLATE_NOOP("FileErrorMessages", "%1 のｼｰｸに失敗しました。"),
    VX_TRANSLATE_NOOP("FileErrorMessages", "%1 へのｱｸｾｽ中にﾊｰﾄﾞｳｪｱ I/O ｴﾗｰが報告されました。"),
    VX_TRANSLATE_NOOP("FileErrorMessages", "%1 へのｱｸｾｽ中に共有違反が発生しました。"),
    VX_TRANSLATE_NOOP("FileErrorMessages", "%1 へのｱｸｾｽ中にﾛｯｸ違反が発生しました。"),
    VX_TRANSLATE_NOOP("FileErrorMessages", "%1 へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。"),
    VX_TRANSLATE_NOOP("FileErrorMessages", "%1 の末尾以降にｱｸｾｽしようとしました。"),
};

} // namespace

std::string UnexpectedFileFormatMessage() {
    return Translate("FileErrorMessages", "予期しないﾌｧｲﾙ形式です。");
}

std::string OpenFailedMessage() {
    return Translate("FileErrorMessages", "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。");
}

std::string SaveFailedMessage() {
    return Translate("FileErrorMessages", "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。");
}

std::string GearingFileItselfMessage(const std::string& name) {
    return WithArgument(
        Translate("FileErrorMessages", "%1 はｷﾞｱ比ﾌｧｲﾙそのものです。別の名前を付けてください。"),
        name);
}

std::string SidecarItselfMessage(const std::string& name) {
    return WithArgument(Translate("FileErrorMessages",
                                  "%1 はｷﾞｱ比ﾌｧｲﾙの追加ﾃﾞｰﾀのﾌｧｲﾙです。別の名前を付けてください。"),
                        name);
}

std::string FileErrorMessage(CFileException::Cause cause, const std::string& fullPath) {
    const auto index = static_cast<std::size_t>(cause);
    return WithArgument(
        Translate(kContext, kFileErrorTexts[index < kFileErrorTexts.size() ? index : 1]), fullPath);
}

std::optional<std::string> OutputFailureMessage(const CFileException& e, const std::string& path,
                                                const std::string& shownPath) {
    const char* text = nullptr;
    struct stat st {};
    if (e.OsError() == EPIPE)
        text = VX_TRANSLATE_NOOP("FileErrorMessages", "%1 の読み手がﾊﾟｲﾌﾟを閉じました。");
    else if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    else if (S_ISDIR(st.st_mode))
        text = VX_TRANSLATE_NOOP("FileErrorMessages",
                                 "%1 はﾌｫﾙﾀﾞｰです。ﾌｧｲﾙの名前を指定してください。");
    else if (S_ISFIFO(st.st_mode) && e.OsError() == ENXIO)
        text = VX_TRANSLATE_NOOP("FileErrorMessages",
                                 "%1 は FIFO ですが、読んでいるﾌﾟﾛｾｽがありません。");
    else if (S_ISSOCK(st.st_mode))
        text = VX_TRANSLATE_NOOP("FileErrorMessages", "%1 は通常のﾌｧｲﾙではありません。");
    else
        return std::nullopt;
    return WithArgument(Translate(kContext, text), shownPath);
}
