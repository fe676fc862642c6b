#include "fake_controller.h"
