#include "high/High.h"
#include "low/Windows.h"

#include <QString>
#include <QtWidgets/QWidget>
