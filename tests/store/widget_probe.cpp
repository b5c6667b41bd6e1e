// A store file that uses a window piece. It must not build: the store sees Qt Core and Qt SQL only, so that
// nothing below the windows can show one.
#include "platform/PrintPanel.h"
#include "store/SettingsStore.h"
