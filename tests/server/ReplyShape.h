#pragma once
// Compares a reply with a recorded one by shape: every key of the recording, at every depth of
// objects, is in the reply with the same JSON type; for a list the first elements are compared.

#include <string>
#include <vector>

#include "TestClient.h"

namespace ReplyShape {

// Appends one line per difference to out ("path: what").
void Compare(const TestClient::Json& recorded, const TestClient::Json& reply, const std::string& path,
             std::vector<std::string>& out);

// The JSON object of a recorded reply file; null when the file is missing or not an object.
TestClient::Json Load(const std::string& file);

}  // namespace ReplyShape
