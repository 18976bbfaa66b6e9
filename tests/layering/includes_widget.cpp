// Must not compile in a layer without widgets.
#include <QWidget>

int layeringProbe() { return sizeof(QWidget); }
