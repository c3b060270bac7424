/*
 * Supplies a callable that checks a request's plain text through QJNetwork_CommandTable::Validate.
 */
#include "server/QJServer_Validation.h"

#include "network/QJNetwork_CommandTable.h"

QJServer_Protocol::Validator QJServer_Validation::Validator() {
    return [](std::string_view plaintext) { return QJNetwork_CommandTable::Validate(plaintext); };
}
