/*
 * Binds the declared constant to the text of the macro FORECOURT_CONFIG_HASH.
 */
#include "framework/foundation/config/config_hash.h"

const char* const Quorvel::Data::Config::ConfigHash::HashValue = FORECOURT_CONFIG_HASH;
