#include "shape_generator.h"
