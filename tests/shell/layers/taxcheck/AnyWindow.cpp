// A window that reaches into the shell: the layer check refuses it.
#include "kit/CalculatorWindow.h"
#include "shell/MainWindow.h"
#include "AnyWindow.h"
#include <QWidget>
