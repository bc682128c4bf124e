/*
 * Holds the one shared pointer to the service locator, null at start.
 */
#include "app/shell/ServiceLocator.h"

std::shared_ptr<ServiceLocator> serviceLocator;
