// Precompiled for the test programs: the window headers, GoogleTest and the test helpers' Qt headers.
#pragma once
#include "window.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
