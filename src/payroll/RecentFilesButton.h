#pragma once

#include <QString>
#include <QStringList>
#include <QToolButton>

#include <functional>

// The payroll run's "Rece&nt" button: a menu of the run files opened or saved last, newest first, kept in
// the user's preferences file so that the list outlives the program.
namespace salvero::payroll {

class RecentFilesButton final : public QToolButton {
public:
    RecentFilesButton(QString preferenceFile, std::function<void(const QString&)> open, QWidget* parent);

    QStringList Files() const;
    // Puts `path` at the top of the list (once) and fills the menu again.
    void Remember(const QString& path, bool busy);
    // Fills the menu from the preferences file; the button is enabled when there is a file to offer and no
    // work is running.
    void Fill(bool busy);

private:
    QString m_preferenceFile;
    std::function<void(const QString&)> m_open;
};

} // namespace salvero::payroll
