#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QTextBrowser;
class QWidget;

// The program's help: an HTML help file shown in a help window of the program. Each topic is an anchor
// named after a window's object name ("frmCompHouse"); "contents" is the contents page.
namespace salvero {

class MessagePresenter;

class HelpViewer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpViewer)

public:
    // parent: the window the help window and the messages belong to.
    HelpViewer(MessagePresenter& presenter, QWidget* parent);
    ~HelpViewer() override;

    // The help file that Contents and F1 open; it is read only when help is asked for.
    void Register(const QString& helpFile) { m_helpFile = helpFile; }
    const QString& HelpFile() const { return m_helpFile; }

    // Each answers false, after a message box with the reason, when the help file cannot be shown.
    bool ShowContents();
    bool ShowTopic(const QString& topic); // an unknown topic shows the contents

    QWidget* Window() const; // the help window, once shown
    QTextBrowser* Browser() const { return m_browser; }

    static QString ContentsTopic() { return QStringLiteral("contents"); }

private:
    bool Load();
    void Fail(const QString& reason);

    MessagePresenter& m_presenter;
    QWidget* m_parent;
    QString m_helpFile;
    QPointer<QWidget> m_window;
    QTextBrowser* m_browser = nullptr;
};

} // namespace salvero
