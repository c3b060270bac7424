#pragma once
// The request check of the validation switch: each request's plain text against the shared
// command table's row (key order, JSON types, map kind).

#include "server/QJServer_Protocol.h"

class QJServer_Validation {
public:
    // The validator over the shared command table.
    static QJServer_Protocol::Validator Validator();
};
