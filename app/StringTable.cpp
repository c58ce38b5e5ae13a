#include "app/StringTable.h"

#include <map>

#include "app/Resource.h"

std::string LoadResString(int id) {
    // The document string's fields: window title, document name, new-file name, filter
    // name, filter extension, file type id, file type name.
    static const std::map<int, std::string> table = {
        {IDR_MAINFRAME, "Vexmor\nUntitle\n\nVexmorファイル (*.vxm)\n.vxm\nVexmor.Document\n"
                        "Vexmor Document"},
        {AFX_IDS_APP_TITLE, "Vexmor"},
        {AFX_IDS_IDLEMESSAGE, "ﾚﾃﾞｨ"},
        {ID_INDICATOR_KANA, "ｶﾅ"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
    };
    const auto it = table.find(id);
    return it == table.end() ? std::string() : it->second;
}
