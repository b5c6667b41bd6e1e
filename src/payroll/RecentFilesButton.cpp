/*
 * Keeps a list of recently used run files in an INI preferences file and shows it as the button's
 * drop-down menu. Remember updates the stored list and then calls Fill, which rebuilds the menu by
 * reading the file back. Choosing an entry passes its path to the open callback.
 */
#include "payroll/RecentFilesButton.h"

#include "platform/Preferences.h"
#include "platform/Translation.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace salvero::payroll {
namespace {

constexpr char RecentKey[] = "PayrollRun/RecentFiles";
constexpr int RecentCount = 6;

} // namespace

RecentFilesButton::RecentFilesButton(QString preferenceFile, std::function<void(const QString&)> open,
                                     QWidget* parent)
    : QToolButton(parent), m_preferenceFile(std::move(preferenceFile)), m_open(std::move(open)) {
    setObjectName(QStringLiteral("cmdRecent"));
    setText(Tr("Rece&nt"));
    setAccessibleName(Tr("Recent files"));
    setPopupMode(QToolButton::InstantPopup);
    // InstantPopup opens the menu on any click; the button owns the menu.
    setMenu(new QMenu(this));
}

QStringList RecentFilesButton::Files() const {
    QSettings settings(m_preferenceFile, QSettings::IniFormat);
    return settings.value(QLatin1String(RecentKey)).toStringList();
}

void RecentFilesButton::Remember(const QString& path, bool busy) {
    QStringList recent = Files();
    // Paths are stored absolute, so one file reached by two relative paths is listed once. With
    // six files listed, remembering a new seventh drops the oldest.
    const QString full = QFileInfo(path).absoluteFilePath();
    recent.removeAll(full);
    recent.prepend(full);
    while (recent.size() > RecentCount)
        recent.removeLast();
    // A preferences file that cannot be written costs only the list: the run itself is not affected.
    WritePreference(m_preferenceFile, QLatin1String(RecentKey), recent, nullptr);
    Fill(busy);
}

void RecentFilesButton::Fill(bool busy) {
    menu()->clear();
    const QStringList recent = Files();
    int n = 0;
    for (const QString& file : recent) {
        QAction* item = menu()->addAction(QStringLiteral("&%1 %2").arg(++n).arg(QDir::toNativeSeparators(file)));
        // The path is captured by value, so each action keeps its own file after `recent` goes
        // away.
        connect(item, &QAction::triggered, this, [this, file] { m_open(file); });
    }
    setEnabled(!recent.isEmpty() && !busy);
}

} // namespace salvero::payroll
