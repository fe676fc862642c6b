#include "console/platform.h"
