#include "app/StringTable.h"

#include <map>

#include "app/Resource.h"
#include "core/TextTranslation.h"

namespace {

constexpr const char* kContext = "StringTable";

} // namespace

std::string LoadResString(int id) {
    // The document string's fields: window title, document name, new-file name, filter
    // name, filter extension, file type id, file type name.
    static const std::map<int, const char*> table = {
        {IDR_MAINFRAME,
         VX_TRANSLATE_NOOP("StringTable", "Vexmor\nUntitle\n\nVexmorファイル (*.vxm)\n.vxm\n"
                                          "Vexmor.Document\nVexmor Document")},
        {AFX_IDS_APP_TITLE, "Vexmor"},
        {AFX_IDS_IDLEMESSAGE, VX_TRANSLATE_NOOP("StringTable", "ﾚﾃﾞｨ")},
        {ID_INDICATOR_KANA, VX_TRANSLATE_NOOP("StringTable", "ｶﾅ")},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
    };
    const auto it = table.find(id);
    return it == table.end() ? std::string() : Translate(kContext, it->second);
}
