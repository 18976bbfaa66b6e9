// Must not compile in the Qt-free markup layer.
#include <QString>

int layeringProbe() { return QString().size(); }
