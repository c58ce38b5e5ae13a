#pragma once

#include <QDialog>
#include <QFont>

#include <string>

class QLabel;
class UserInterface;

// The about box: the application icon, the product line, a second line and the home page
// link, placed from dialog template 100 in dialog units of the dialog font. The link is
// blue and underlined, shows the hand cursor, cannot take the focus, and a click hands its
// address to the desktop (web addresses only) while the box stays open.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    CAboutDlg(UserInterface& ui, std::string homePage, QWidget* owner = nullptr);

    QLabel* LinkControl() const { return m_link; }
    const QFont& LinkFont() const { return m_linkFont; }

    // The font the link asks for: a 12-pixel character cell, underlined.
    static QFont CreateLinkFont();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void OnInitDialog();
    void OnLinkClicked();

    UserInterface& m_ui;
    std::string m_homePage;
    QLabel* m_link = nullptr;
    QFont m_linkFont;
};
