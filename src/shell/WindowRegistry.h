#pragma once

#include "kit/WindowServices.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

// How a calculator window joins the main window.
//
// Every calculator window is described once, by one descriptor in the list of shell/CalculatorWindows.cpp:
// its object name and caption, the menu and the item that open it, its place in Initialise All, its help
// topic, the printout it makes (staging table, templates, preview title) and the factory that builds it.
// The main window builds its menus, this registry and the Initialise All order from that list.
//
// The factory hands the window the services (kit/WindowServices.h) and only the slice of the shared state
// that is the window's own, and returns the window's content widget, a plain QWidget (not a dialog, not a
// top-level window). Windows never include the shell.
//
// The main window wraps the content in an MDI child window, gives the content the window's object name
// and the child window the caption, and shows it. From then on:
// - Opening step: the content's constructor (or its first showEvent). It runs once per opening; choosing
//   the menu item while the window is open only activates it.
// - Activation step: a content widget that also derives from ActivationStep has OnActivated() called
//   every time its window becomes the active child window (the first opening included).
// - Closing step: the content's closeEvent. It runs once, whoever closes the window: its own OK button
//   (call close() on the content widget), the child window's close box, Initialise All or Exit.
//   Ignoring the close event keeps the window open.
// - Size: a CalculatorWindow (kit/CalculatorWindow.h) is fitted to its design size within the frame the
//   child window really has; other content takes its size hint. A content with a fixed size gets a child
//   window with a fixed border and no maximise button; minimiseButton = false leaves out the minimise
//   button too.
// - F1 opens the descriptor's help topic; nothing to do in the window.
// A descriptor without a factory has a menu item that is enabled and does nothing.
namespace salvero {

struct SharedState;

using WindowFactory = std::function<QWidget*(const WindowServices&, SharedState&)>;

// The printout a window makes: the staging table its record overwrites, the templates that print it (with
// their leading backslash, as the application folder's files are named) and the preview window's title.
struct PrintoutFacts {
    QString stagingTable;  // "CompHouse"
    QStringList templates; // {"\\comphosE.rpt"}
    QString previewTitle;  // "Company House - To export printout click on the suitcase button or goto …"
};

struct CalculatorWindowInfo {
    QString menu;         // the menu holding the item ("mnuCarCalcs"); empty: the item stands on the menu bar
    QString menuItem;     // "mnuCompHouse": the item's object name
    QString itemCaption;  // "Co&mpany House": the item's text
    QString windowName;   // "frmCompHouse": the content's object name
    QString caption;      // "Company House": the child window's title
    int initialiseAt = 0; // Initialise All closes the open windows in this order, lowest first
    QString helpTopic;    // the help file's topic F1 opens for the window
    PrintoutFacts printout;
    bool cascade = false;       // the open child windows are cascaded after it opens
    bool minimiseButton = true; // false for a window without a minimise button
    WindowFactory factory;      // empty: the menu item does nothing yet
};

// A menu of calculator windows on the menu bar: its object name and its text.
struct CalculatorMenu {
    QString name;    // "mnuTaxCalc"
    QString caption; // "&TaxCalcs"
};

class WindowRegistry final {
public:
    // Adds the window, or replaces the one registered under the same menu item.
    void Register(CalculatorWindowInfo info);

    const CalculatorWindowInfo* FindByMenuItem(const QString& menuItem) const;
    const CalculatorWindowInfo* FindByWindowName(const QString& windowName) const;
    const std::vector<CalculatorWindowInfo>& Windows() const { return m_windows; }
    // The window object names in the order Initialise All closes them.
    QStringList InitialiseOrder() const;

private:
    std::vector<CalculatorWindowInfo> m_windows;
};

} // namespace salvero
