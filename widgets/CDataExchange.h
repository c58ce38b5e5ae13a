#pragma once

#include <string>

class CFormView;
class UserInterface;

// The message shown when a number box does not hold a number.
inline constexpr const char* kNotANumberMessage = "数字を入力してください。";

// One run of a form's data exchange, in either direction. The DDX_Text calls of a form's
// DoDataExchange run in order; in the save direction the first box that does not hold a
// number shows the message, takes the focus with its text selected, and ends the exchange:
// the members exchanged before it keep their new values, it and every later one keep their
// old ones (later calls do nothing).
class CDataExchange {
public:
    CDataExchange(CFormView& view, bool saveAndValidate, UserInterface& ui);

    bool SaveAndValidate() const { return m_saveAndValidate; }
    bool Failed() const { return m_failed; }

    void Number(int id, double& value);
    void Text(int id, std::string& value);

private:
    void Fail(int id);

    CFormView& m_view;
    UserInterface& m_ui;
    bool m_saveAndValidate;
    bool m_failed = false;
};

// A number box: "%.*g" with 15 digits going out, the box number rules coming in.
void DDX_Text(CDataExchange& dx, int id, double& value);
// A text box: the whole text, unchanged, either way.
void DDX_Text(CDataExchange& dx, int id, std::string& value);
