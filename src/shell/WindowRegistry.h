#pragma once

#include "kit/WindowServices.h"

#include <QString>

#include <functional>
#include <vector>

class QPrinter;
class QWidget;

// How a calculator window joins the main window.
//
// The main window's menu items open the twelve calculator windows through one registry. Every window is
// registered in one place, RegisterCalculatorWindows (shell/CalculatorWindows.cpp), with one call:
//
//     registry.Register({"mnuCompHouse", "frmCompHouse", "Company House", true,
//                        [](const WindowServices& services, SharedState& state) {
//                            return new CompanyHouseWindow(services, state.House);
//                        }});
//
// that is: the menu item's object name, the window's object name, its caption, whether the open child
// windows are cascaded after it opens, and the factory. The factory hands the window the services
// (kit/WindowServices.h) and only the slice of the shared state that is the window's own, and returns the
// window's content widget, a plain QWidget (not a dialog, not a top-level window). Windows never include
// the shell.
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
//   window with a fixed border and no maximise button. A window without a minimise button says so in a
//   sixth field: {..., factory, false}.
// - F1 opens the help topic named after the window's object name; nothing to do in the window.
// Until a window's factory is registered, its menu item stays enabled and does nothing.
namespace salvero {

struct SharedState;

using WindowFactory = std::function<QWidget*(const WindowServices&, SharedState&)>;

struct CalculatorWindowInfo {
    QString menuItem;   // "mnuCompHouse"
    QString windowName; // "frmCompHouse"
    QString caption;    // "Company House"
    bool cascade = false;
    WindowFactory factory;      // empty: the menu item does nothing yet
    bool minimiseButton = true; // false for a window without a minimise button
};

class WindowRegistry final {
public:
    // Adds the window, or replaces the one registered under the same menu item.
    void Register(CalculatorWindowInfo info);

    const CalculatorWindowInfo* FindByMenuItem(const QString& menuItem) const;
    const CalculatorWindowInfo* FindByWindowName(const QString& windowName) const;
    const std::vector<CalculatorWindowInfo>& Windows() const { return m_windows; }

private:
    std::vector<CalculatorWindowInfo> m_windows;
};

// Registers the twelve calculator windows of the main window's menus.
void RegisterCalculatorWindows(WindowRegistry& registry);

} // namespace salvero
