/*
 * Defines the one global registry pointer, which is null until the program entry assigns it.
 */
#include "app/runtime/ServiceLocator.h"

std::shared_ptr<ServiceLocator> serviceLocator;
