#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QKeyEvent;
class QPushButton;

namespace salvero {

struct SharedState;
class MessagePresenter;

// The About-at-start-up preference, kept in an INI file in the application folder
// ([About] ShowAtStartup=true|false). A missing file or key means yes: a new installation shows the
// About box. nullopt when the file exists but cannot be read or holds something else.
std::optional<bool> ReadAboutPreference(const QString& iniFile);
// Writes the preference; on failure answers false with the reason in *error.
bool WriteAboutPreference(const QString& iniFile, bool showAtStartup, QString* error);

// "Version: 1.02.000": major, minor in two digits, revision in three.
QString VersionText(int major, int minor, int revision);
QString ProgramVersionText(); // of this build

// The licence's own notice: GPL-3.0-or-later, no warranty, and where the licence text is.
QString LicenceNotice();

// The About box frmAbout: product, maker, contacts, the licence notice and the start-up check box.
// Closing it, however it closes, stores the preference.
class AboutBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutBox)

public:
    AboutBox(SharedState& state, QString preferenceFile, MessagePresenter& presenter,
             QWidget* parent = nullptr);

    static QString Caption() { return QStringLiteral("About Salvero 2010..."); }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter and Escape answer "&OK", as in a dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    SharedState& m_state;
    QString m_preferenceFile;
    MessagePresenter& m_presenter;
    QCheckBox* m_dontShow;
};

// The help notice frmF1, shown now and then at start-up. It closes only by its OK button or with the
// main window.
class HelpNotice final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpNotice)

public:
    explicit HelpNotice(QWidget* parent = nullptr);

    static QString Caption() { return QStringLiteral("F1 for Help"); }
    static QString NoticeText();
    // The main window is closing: the notice goes with it.
    void AllowClose() { m_closeAllowed = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter and Escape answer "&OK", as in a dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* m_ok = nullptr;
    bool m_closeAllowed = false;
};

// The look of the two boxes: the desktop's font, in bold.
QFont BoxFont();

} // namespace salvero
