/*
 * Builds the two boxes shown at start-up and keeps the About-box preference they share with the
 * main window. The About box shows product, contact and licence frames and a check box tied to
 * SharedState::ShowAboutAtStartup. Every close, whether by OK, Enter, Escape or the frame, writes
 * that flag to the INI file through WritePreference, and a failed write is reported through the
 * presenter. The help notice refuses every close until its OK button has run or the main window
 * has called AllowClose, so Enter and Escape are routed through that button. Both boxes take the
 * desktop font in bold and a MnemonicScope, so their access keys stay their own.
 */
#include "shell/AboutBox.h"

#include "platform/MessagePresenter.h"
#include "platform/Mnemonics.h"
#include "platform/Preferences.h"
#include "platform/Translation.h"
#include "shell/SharedState.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace salvero {
namespace {

// Enter, Return and Escape without modifiers: what a dialog's OK or Cancel answers.
bool IsDialogKey(const QKeyEvent& key) {
    // The keypad flag is masked out so the keypad's Enter still counts, while Shift+Return,
    // Ctrl+Escape and the like fall through to the widget.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape;
}

} // namespace

namespace {

// One key shared by the read and the write, so both touch the same entry; QSettings stores it as
// ShowAtStartup under [About].
const QString PreferenceKey = QStringLiteral("About/ShowAtStartup");

// Plain text, so a caption holding < or & shows as typed and is not taken as markup. Word wrap
// lets a large desktop font make the box taller instead of cutting the text.
QLabel* BoxLabel(const QString& text, QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QGroupBox* Frame(QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    frame->setFlat(false);
    return frame;
}

} // namespace

QFont BoxFont() {
    // The desktop's font at the desktop's size, in bold: a user who reads at 18 points reads the box at 18.
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

QString LicenceNotice() {
    return QStringLiteral(
        "Salvero 2010 is free software: you can redistribute it and/or modify it under the terms of the "
        "GNU General Public License as published by the Free Software Foundation, either version 3 of the "
        "License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY, to the "
        "extent permitted by law. The text of the licence is in /usr/share/common-licenses/GPL-3 and at "
        "https://www.gnu.org/licenses/gpl-3.0.html.");
}

// Cases in order: no file → true (a new installation); a directory or unreadable file → nullopt; a
// file QSettings cannot parse → nullopt; no key → true. Otherwise the value is trimmed and
// lower-cased, so " Yes " and "TRUE" read as true and "0" reads as false. Anything else, such as
// "maybe" or an empty value, → nullopt.
std::optional<bool> ReadAboutPreference(const QString& iniFile) {
    const QFileInfo info(iniFile);
    if (!info.exists())
        return true;
    if (!info.isFile() || !info.isReadable())
        return std::nullopt;
    const QSettings settings(iniFile, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    if (!settings.contains(PreferenceKey))
        return true;
    const QString value = settings.value(PreferenceKey).toString().trimmed().toLower();
    if (value == QLatin1String("true") || value == QLatin1String("1") || value == QLatin1String("yes"))
        return true;
    if (value == QLatin1String("false") || value == QLatin1String("0") || value == QLatin1String("no"))
        return false;
    return std::nullopt;
}

bool WriteAboutPreference(const QString& iniFile, bool showAtStartup, QString* error) {
    return WritePreference(iniFile, PreferenceKey, showAtStartup, error);
}

// Each arg fills the lowest marker still left, so the call order matches %1..%3. Minor is
// zero-padded to two digits and revision to three: 2, 5, 17 gives "Version: 2.05.017". A wider
// number is not cut, so minor 123 gives "2.123.017".
QString VersionText(int major, int minor, int revision) {
    return Tr("Version: %1.%2.%3")
        .arg(major)
        .arg(minor, 2, 10, QLatin1Char('0'))
        .arg(revision, 3, 10, QLatin1Char('0'));
}

QString ProgramVersionText() {
    return VersionText(SALVERO_VERSION_MAJOR, SALVERO_VERSION_MINOR, SALVERO_VERSION_PATCH);
}

// ---- About box ----

AboutBox::AboutBox(SharedState& state, QString preferenceFile, MessagePresenter& presenter, QWidget* parent)
    : QWidget(parent), m_state(state), m_preferenceFile(std::move(preferenceFile)), m_presenter(presenter) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(Caption());
    setFont(BoxFont());

    auto* product = Frame(this);
    auto* productLayout = new QVBoxLayout(product);
    auto* maker = BoxLabel(QStringLiteral("Salvero 2010, employees' tax and remuneration\n"
                                          "by Kestrum Software (Pty) Ltd"),
                           product, Qt::AlignHCenter);
    maker->setObjectName(QStringLiteral("lblProduct"));
    auto* version = BoxLabel(ProgramVersionText(), product, Qt::AlignHCenter);
    version->setObjectName(QStringLiteral("lblVersion"));
    productLayout->addWidget(maker);
    productLayout->addWidget(version);

    auto* contacts = Frame(this);
    auto* contactsLayout = new QVBoxLayout(contacts);
    auto* phone = BoxLabel(
        QStringLiteral("Tel: (012) 346 5100\nFax: (012) 346 5101\nE-mail: help@kestrum.co.za"), contacts);
    phone->setObjectName(QStringLiteral("lblContacts"));
    contactsLayout->addWidget(phone);
    auto* postal = Frame(this);
    auto* postalLayout = new QVBoxLayout(postal);
    auto* address = BoxLabel(QStringLiteral("P.O. Box 36214\nMenlo Park\n0102 Pretoria"), postal);
    address->setObjectName(QStringLiteral("lblAddress"));
    postalLayout->addWidget(address);
    auto* sideBySide = new QHBoxLayout;
    sideBySide->addWidget(contacts, 3);
    sideBySide->addWidget(postal, 2);

    auto* legal = Frame(this);
    auto* legalLayout = new QVBoxLayout(legal);
    auto* notice = BoxLabel(LicenceNotice(), legal, Qt::AlignHCenter);
    notice->setObjectName(QStringLiteral("lblLicence"));
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    legalLayout->addWidget(notice);

    auto* choice = Frame(this);
    auto* choiceLayout = new QVBoxLayout(choice);
    m_dontShow = new QCheckBox(QStringLiteral("Do not display this message again on start up"), choice);
    m_dontShow->setObjectName(QStringLiteral("chkDontShow"));
    // The box asks the opposite of the stored flag: ticked means the box is not shown at start-up.
    // The shared flag changes on each toggle, so the main window sees the choice at once; the file
    // is written only when the box closes.
    m_dontShow->setChecked(!m_state.ShowAboutAtStartup);
    connect(m_dontShow, &QCheckBox::toggled, this,
            [this](bool ticked) { m_state.ShowAboutAtStartup = !ticked; });
    choiceLayout->addWidget(m_dontShow);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setAutoDefault(true);
    // Default button, so Enter from anywhere in the box lands on OK.
    ok->setDefault(true);
    // OK closes through QWidget::close, so it runs closeEvent and saves the preference like every
    // other way out.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(ok);
    okRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(product);
    layout->addLayout(sideBySide);
    layout->addWidget(legal);
    layout->addWidget(choice);
    layout->addLayout(okRow);
    // Focus given to the box passes to OK, so Enter presses it straight away.
    setFocusProxy(ok);
    // Alt+O presses OK here, not the Ambrovel menu.
    new MnemonicScope(this);
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape both close the box through close(), and so through closeEvent's save.
    if (IsDialogKey(*event)) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AboutBox::closeEvent(QCloseEvent* event) {
    QString error;
    // The current flag is written on every close, changed or not. A failed write is reported but
    // the close still goes ahead, and the flag stays in the shared state for the rest of the run.
    if (!WriteAboutPreference(m_preferenceFile, m_state.ShowAboutAtStartup, &error)) {
        m_presenter.Show(this,
                         {Tr("The start-up setting of the About box could not be saved in %1: "
                                         "%2. The setting applies until the program ends.")
                              .arg(QDir::toNativeSeparators(m_preferenceFile), error),
                          QString(), MessageIcon::Warning, MessageButtons::Ok});
    }
    event->accept();
}

// ---- help notice ----

QString HelpNotice::NoticeText() {
    return QStringLiteral(
        "Salvero's Help is one of its most powerful features. You can press the F1 key at the top "
        "of your keyboard anytime for on-screen HELP or click on the word &Help and Contents for a "
        "full menu of all the Salvero HELP options. ");
}

HelpNotice::HelpNotice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmF1"));
    setWindowTitle(Caption());
    setFont(BoxFont());

    // The ampersand marks the underlined H of Help. Drawn as an underline rather than as a mnemonic, so
    // that Alt+H still opens the Help menu while the notice is open.
    QString shown = NoticeText().toHtmlEscaped();
    // toHtmlEscaped has already turned the ampersand into &amp; and made any < or > harmless. Only
    // the escaped ampersand before Help is swapped for underline tags, so the rest still shows
    // literally as rich text.
    shown.replace(QStringLiteral("&amp;Help"), QStringLiteral("<u>H</u>elp"));
    auto* text = new QLabel(shown, this);
    text->setObjectName(QStringLiteral("lblNotice"));
    text->setTextFormat(Qt::RichText);
    // Read out as the words it shows: the "&" only marks the underline.
    text->setAccessibleName(Tr(QString(NoticeText()).replace(QStringLiteral("&Help"), QStringLiteral("Help"))));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFrameShape(QFrame::Box);
    text->setMargin(4);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    // Kept so keyPressEvent can press the same button and take the same path that permits the
    // close.
    m_ok = ok;
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setAutoDefault(true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The close is unlocked just before close(); without this, closeEvent would ignore the
        // request.
        m_closeAllowed = true;
        close();
    });

    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(ok);
    okRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(text);
    layout->addLayout(okRow);
    setFocusProxy(ok);
    new MnemonicScope(this);
}

void HelpNotice::keyPressEvent(QKeyEvent* event) {
    if (IsDialogKey(*event)) {
        event->accept();
        // Clicking the button instead of calling close() sets m_closeAllowed first; a plain
        // close() here would be refused.
        m_ok->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpNotice::closeEvent(QCloseEvent* event) {
    // The frame's close box, Alt+F4 or a close() from elsewhere are all ignored until the OK
    // button or AllowClose sets the flag. Once set, the flag stays set.
    if (m_closeAllowed)
        event->accept();
    else
        event->ignore();
}

} // namespace salvero
