/*
 * Declares an accessor that returns a member table as a non-owning span.
 */
#pragma once
#include "charts/core/MemberTable.h"

namespace Charts {
MemberTable Tracelumenv3Members();
}
