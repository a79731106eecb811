#pragma once
#include "plat/core/Exception.h"
