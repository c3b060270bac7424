#pragma once
// The server commands as one table: number, command text, the request keys with their JSON type
// and where the value comes from, map kind, wait overlay, retry box and callback kind. The client
// builds every request from these rows and the local server checks every request against the
// same rows (ValidateRequest), so the two can never disagree about the wire form.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

class QJNetwork_CommandTable {
public:
    // Text to text: every value is a JSON string (numbers as decimal text). Text to value:
    // integers, booleans and floats stay JSON numbers and booleans.
    enum class eMapKind : uint8_t { TextToText, TextToValue };
    enum class eKeyType : uint8_t { Integer, Number, Boolean, String };
    enum class eCallbackKind : uint8_t { None, Basic, Complete, CompleteDict, CompleteError };
    enum class ePath : uint8_t { Command, Login, ClientLog };
    // Where a key's value comes from when the client builds the request.
    enum class eSource : uint8_t {
        Arg,             // the entry point's argument number nArg (after the callback)
        StoreVersion,    // the store table version (2)
        Zero,            // the integer 0
        PointerPos,      // the pointer position text "x:y"
        NeedCheckMails,  // the mirror's NeedCheckMails()
        Hook             // the command's own code supplies it
    };

    struct cKey {
        const char* strName;
        eKeyType type;
        eSource source;
        int8_t nArg;  // for eSource::Arg
    };

    // One wire form of a command; 015 has two (plain and daily mail).
    struct cForm {
        const char* strCommand;
        std::vector<cKey> listBefore;  // between "command" and "IV"
        std::vector<cKey> listAfter;   // after "s"
    };

    struct cRow {
        int nNumber;
        const char* strClass;  // the request class name, without the common prefix
        ePath path;
        eMapKind mapKind;
        bool bWaitOverlay;
        bool bRetryBox;
        eCallbackKind callback;
        bool bCheckRestart;   // queued through EnqueuePacket_checkRestart
        bool bAppliesMirror;  // writes its reply into the server-state mirror before the callback
        std::vector<cForm> listForms;
    };

    static const std::vector<cRow>& Rows();
    static const cRow* FindByNumber(int nNumber);
    // The row and form whose command text this is; null for an unknown command.
    static const cRow* FindByCommand(std::string_view strCommand, const cForm** ppForm = nullptr);

    // Checks a command request's plaintext (the JSON inside "z") against its row: "command" first
    // and known, then exactly the row's keys in order around "IV" and "s", each of its JSON type,
    // and every value a string in a text-to-text map. False with a readable reason otherwise.
    static bool ValidateRequest(std::string_view strJson, std::string& strError);
    static bool ValidateRequest(const nlohmann::ordered_json& request, std::string& strError);
    // The same as one call: empty when the plaintext matches its row, else the reason.
    static std::string Validate(std::string_view strJson);
    // The login's RSA block ("aT", "aI", "p", "Key", "IV", all texts) and the account-creation
    // block ("nickname", "emailID" only for the social login, "description").
    static bool ValidateLoginBlock(const nlohmann::ordered_json& block, std::string& strError);
    static bool ValidateAccountBlock(const nlohmann::ordered_json& block, std::string& strError);

    static const char* KeyTypeName(eKeyType type);
};
