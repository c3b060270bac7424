#pragma once
// The fault switch: a script of faults per command and per attempt, for tests of the client's
// failure handling. Script: entries "command:attempts=fault,attempts=fault" separated by ";" or
// new lines, attempts a number or a range "2-4", e.g. "savegame:1=noanswer,2=code5;buy_costume:1-3=code5".
// The login paths count as the commands "loginnew" and "floginnew". Attempts count every arrival
// of the command, resends included, from the server's start.
//
// Faults: noanswer (applied, the reply is cut off), drop (cut off before it is applied),
// late (applied, answered after the late delay), codeN (error N, not applied), notjson, array,
// noerror (no "error" key), nopayload, badpayload (payload that does not decipher), missing:KEY
// (the payload lacks KEY); the last five are applied first.

#include <map>
#include <string>
#include <vector>

class QJServer_Faults {
public:
    enum class eKind {
        None,
        NoAnswer,
        Drop,
        Late,
        Code,
        NotJson,
        Array,
        NoError,
        NoPayload,
        BadPayload,
        MissingKey
    };
    struct cFault {
        eKind kind = eKind::None;
        int nCode = 0;
        std::string strKey;
    };

    // False and the reason for a script that does not parse; the switch is then empty.
    bool Parse(const std::string& strScript, std::string& strError);
    // Counts one arrival of command and says which fault, if any, it gets.
    cFault Next(const std::string& strCommand);
    bool Empty() const { return m_rules.empty(); }

private:
    struct cRule {
        int nFirst = 0;
        int nLast = 0;
        cFault fault;
    };
    std::map<std::string, std::vector<cRule>> m_rules;
    std::map<std::string, int> m_attempts;
};
