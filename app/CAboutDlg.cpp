/*
 * Builds the about box's controls at fixed dialog-unit positions, then styles the home-page label
 * as a link and watches it through an event filter. The constructor's order matters:
 * CreateControls creates m_link, which OnInitDialog then gives its font and blue text. A
 * left-button release inside the label hands the address to UserInterface only when it parses as
 * an http or https URL with a host.
 */
#include "app/CAboutDlg.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "app/AppResources.h"
#include "framework/UserInterface.h"
#include "widgets/DialogFont.h"

namespace {

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& rect) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(rect);
    return label;
}

bool IsWebAddress(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

} // namespace

CAboutDlg::CAboutDlg(UserInterface& ui, std::string homePage, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_ui(ui), m_homePage(std::move(homePage)) {
    setObjectName(QStringLiteral("IDD_ABOUTBOX"));
    setWindowTitle(QStringLiteral("Vexmor のﾊﾞｰｼﾞｮﾝ情報"));
    setFont(DialogFont());
    CreateControls();
    OnInitDialog();
}

void CAboutDlg::CreateControls() {
    const DialogUnits du(font());
    setFixedSize(du.X(235), du.Y(75));

    // An icon control takes the icon's own size at its position.
    auto* icon = new QLabel(this);
    icon->setPixmap(ApplicationIconPixmap());
    icon->setGeometry(du.X(11), du.Y(17), 32, 32);

    AddLabel(this, QStringLiteral("Vexmor Version 1.0"), du.Rect(40, 10, 119, 8));
    AddLabel(this, QStringLiteral("ギア比と最高速度の計算"), du.Rect(40, 25, 119, 8));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(du.Rect(178, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();

    m_link = AddLabel(this, QString::fromStdString(m_homePage), du.Rect(40, 45, 115, 10));
    m_link->setObjectName(QStringLiteral("IDC_HOMEPAGE_LINK"));
    m_link->setFocusPolicy(Qt::NoFocus);
    m_link->setCursor(HandCursor());
    m_link->installEventFilter(this);
}

QFont CAboutDlg::CreateLinkFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Pゴシック"), QStringLiteral("IPAPGothic")});
    font.setUnderline(true);
    // A positive height asks for the character cell (ascent plus descent), not the em.
    int pixels = 12;
    // Starts at 12 pixels and shrinks one pixel at a time while the line height exceeds 12. It
    // stops at 7 at the lowest, because --pixels reaching 6 ends the loop with 7 already set. For
    // example, if 12 px measures 14 and 10 px measures 12, the font ends at 10.
    do {
        font.setPixelSize(pixels);
    } while (QFontMetrics(font).height() > 12 && --pixels > 6);
    return font;
}

void CAboutDlg::OnInitDialog() {
    m_linkFont = CreateLinkFont();
    m_link->setFont(m_linkFont);
    QPalette palette = m_link->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_link->setPalette(palette);
}

bool CAboutDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_link && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The position test means a release after dragging off the label does nothing.
        if (mouse->button() == Qt::LeftButton &&
            m_link->rect().contains(mouse->position().toPoint())) {
            OnLinkClicked();
            // Returning true consumes the release, so the label sees no more of it, and the dialog
            // stays open.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CAboutDlg::OnLinkClicked() {
    // Any address that is not a web address is ignored without a message.
    if (IsWebAddress(m_homePage)) {
        m_ui.OpenWithDesktop(m_homePage);
    }
}
