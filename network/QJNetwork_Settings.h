#pragma once
// Where the game server is and how it is trusted: the base address, the server's RSA public key
// for the login block and the certificate authority file for HTTPS. Built-in defaults are the
// shipped configuration; the game's command line can point them at another server
// ("--server URL", "--server-key FILE", "--server-ca FILE").

#include <string>
#include <vector>

class QJNetwork_Settings {
public:
    struct cValues {
        std::string strBaseURL;  // HTTPS, ends with "/"
        std::string strCAFile;   // empty: the system's trusted authorities
        std::string strClientVersion = "1.0.0";
        float fTimeOutSeconds = 60.0f;
    };

    static cValues DefaultValues();
    static const cValues& Values();
    static void SetValues(const cValues& values);

    // Takes the network options out of the argument list (the rest stays, in order) and applies
    // them; false with a reason when an option is incomplete or a file cannot be read. The key file
    // is a PEM "PUBLIC KEY" block or the bare Base64 of the DER key; it replaces the built-in key
    // of the login block.
    static bool TakeArguments(std::vector<std::string>& listArgs, std::string& strError);

    // The Base64 DER of a PEM public key text (or the text itself when it is bare Base64).
    static bool PublicKeyFromPem(const std::string& strPem, std::string& strBase64Out);
};
