// Precompiled header shared by every library: the Qt headers most forms use.
#pragma once
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
