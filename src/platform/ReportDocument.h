#pragma once

#include <QString>
#include <QTextDocument>

class QPagedPaintDevice;

namespace salvero {

// A report's document: whatever it names (an <img>, a style sheet, a background) is read here, and only from
// an ordinary file in the template's folder, never from a device, a pipe or anywhere else; the first refusal
// is kept in words for the user, and the refused file shows as nothing.
class ReportTextDocument final : public QTextDocument {
public:
    explicit ReportTextDocument(const QString& folder);
    const QString& Problem() const { return m_problem; }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    // The file as the template names it: within the folder, its path there; elsewhere, its full path.
    QString Shown(const QUrl& name) const;
    QVariant Refuse(const QString& what);

    int m_type = 0;
    QString m_folder;
    QString m_problem;
};

// Reads every file the laid-out `document` shows, also those read only when painted (an image given its
// size, a background): the first one refused in words naming the template `file`, or empty.
QString ReportResourceProblem(ReportTextDocument& document, const QString& file);

// Lays a filled report out on the pages of `device` (a printer, a PDF writer or the preview) and paints it:
// the document's page is the device's page rectangle, the text black whatever the desktop's colours.
// Images and style sheets the report names come only from ordinary files in `resourceFolder` (the
// template's folder); with no folder, none at all. False when painting on the device cannot start.
bool PaintReport(const QString& html, QPagedPaintDevice& device, const QString& resourceFolder = {});

// Lays the report out on `device` without painting: a problem in words, naming the template `file`, when
// it uses a file it may not (outside its folder, missing, a device or a pipe, too large) or makes more
// pages than a report can have; empty when it can be printed.
QString CheckReportLayout(const QString& html, QPagedPaintDevice& device, const QString& file);

} // namespace salvero
