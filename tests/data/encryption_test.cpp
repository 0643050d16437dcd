/*
 * Checks Encryption against the openssl command-line tool, so that agreement does not rest on the
 * code reading back its own output. Tool saves the input in a temporary folder, runs the program
 * and returns what it prints; Cipher and the digest test build on it. The remaining tests cover
 * text that cannot be decrypted or whose checksum does not match. An openssl program must be
 * installed for the tests that call Tool.
 */
#include "data/storage/encryption.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/platform/temp_folder.h"
#include "engine/store/files.h"
#include "support/child_process.h"

namespace Core {
namespace {

using Encryption::Bytes;

class EncryptionTest : public testing::Test {
 protected:
  // What the standard command-line tool prints, given these arguments and then the file that holds `input`.
  std::string Tool(std::vector<std::string> arguments, std::string_view input) {
    engine::Files::Write(_folder / "input", input);
    arguments.insert(arguments.begin(), "openssl");
    // The path goes last, so enc and base64 calls end their arguments with -in, while dgst takes
    // the path bare.
    arguments.push_back(_folder / "input");
    support::ChildProcess tool(arguments);
    // ASSERT_EQ would not compile in a function that returns a value, so after a failure the test
    // runs on with whatever was printed.
    EXPECT_EQ(tool.Wait(), 0) << tool.Errors();
    return tool.Output();
  }
  std::string Cipher(const char* direction, std::string_view key, std::string_view vector,
                     std::string_view input) {
    // With -K the tool uses the key as it is, without a salt or a derived key, so its output is
    // ciphertext alone.
    return Tool({"enc", direction, "-aes-128-cbc", "-K", Hex(key), "-iv", Hex(vector), "-in"}, input);
  }
  static std::string Hex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Bytes(bytes.begin(), bytes.end()), ""));
  }
  static std::string Text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
  static Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

  engine::TempFolder _folder;
};

TEST_F(EncryptionTest, AgreesWithTheStandardTool) {
  const std::string plain = "Tide pools, 20000 coins and a pebble of 2048. ☀";
  // Keys are 16 bytes: a shorter one is padded with zeros, a longer one cut.
  const struct {
    std::string Key;
    std::string Raw;
  } keys[] = {{"harbour", std::string("harbour") + std::string(9, '\0')},
              {"a key longer than sixteen bytes", "a key longer tha"}};
  for (const auto& [key, raw] : keys) {
    const Bytes message = Encryption::Encrypt(BytesOf(plain), key);
    // The first 16 bytes are the vector and the rest is ciphertext, so anything shorter could not
    // be split below.
    ASSERT_GT(message.size(), 16);
    const std::string vector = Text(Bytes(message.begin(), message.begin() + 16));
    EXPECT_EQ(Cipher("-d", raw, vector, Text(Bytes(message.begin() + 16, message.end()))), plain);

    const std::string fromTool = Cipher("-e", raw, vector, plain);
    EXPECT_EQ(Text(Encryption::Decrypt(BytesOf(vector + fromTool), key)), plain);
  }
  // The text form is the same message in Base64.
  const std::string text = Encryption::Encrypt(plain, "harbour");
  const std::string message = Tool({"base64", "-d", "-A", "-in"}, text);
  EXPECT_EQ(Cipher("-d", keys[0].Raw, message.substr(0, 16), message.substr(16)), plain);
  EXPECT_EQ(Encryption::DecryptNetworkMessage(text, "harbour"), plain);
  // Each message has its own vector.
  EXPECT_NE(Encryption::EncryptNetworkMessage(plain, "harbour"), text);
}

TEST_F(EncryptionTest, DigestsAsTheStandardToolDoes) {
  for (const std::string text : {"", "pebbledrift", "Étang – vert"}) {
    // With -r the digest comes before the file name; MD5 is 16 bytes, hence 32 hex digits.
    std::string printed = Tool({"dgst", "-md5", "-r"}, text).substr(0, 32);
    for (char& c : printed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(Encryption::GetMD5Hash(text), printed);
  }
  EXPECT_EQ(Encryption::GetMD5Hash(BytesOf("pebbledrift")), Encryption::GetMD5Hash("pebbledrift"));
}

TEST_F(EncryptionTest, AnswersTheEmptyTextForWhatItCannotDecrypt) {
  const std::string message = Encryption::Encrypt("twenty coins", "harbour");
  std::vector<bool> reports;
  const auto report = [&](bool decoded) { reports.push_back(decoded); };
  EXPECT_EQ(Encryption::Decrypt(message, "harbour", report), "twenty coins");
  EXPECT_EQ(Encryption::Decrypt("not base64 at all!", "harbour", report), "");
  // A vector and half a block.
  EXPECT_EQ(Encryption::Decrypt(std::string(32, 'A'), "harbour", report), "");
  EXPECT_EQ(Encryption::Decrypt("", "harbour", report), "");
  // Four calls leave six reports, and three of them are true though only one text was decrypted,
  // so a true does not yet promise a result.
  EXPECT_THAT(reports, testing::ElementsAre(true, false, true, false, true, false));
  // The overload for bytes throws instead; this message has room for a vector but not for a single
  // block.
  EXPECT_THROW(Encryption::Decrypt(Bytes(16), "harbour"), std::exception);
}

TEST_F(EncryptionTest, ChecksItsChecksum) {
  std::string result = "stale";
  EXPECT_TRUE(
      Encryption::DecryptWithChecksum(Encryption::EncryptWithChecksum("a, b", "harbour"), "harbour", result));
  EXPECT_EQ(result, "a, b");

  const auto decrypts = [&](const std::string& plain) {
    // The stale text shows that a failed check empties the result instead of leaving it alone.
    result = "stale";
    const bool matches =
        Encryption::DecryptWithChecksum(Encryption::Encrypt(plain, "harbour"), "harbour", result);
    EXPECT_EQ(result, matches ? "a" : "");
    return matches;
  };
  EXPECT_TRUE(decrypts(Encryption::GetMD5Hash("a") + ",a"));
  EXPECT_FALSE(decrypts(Encryption::GetMD5Hash("b") + ",a"));
  EXPECT_FALSE(decrypts(Encryption::GetMD5Hash("a") + "a"));
  EXPECT_FALSE(decrypts(",a"));
  EXPECT_FALSE(
      Encryption::DecryptWithChecksum(Encryption::EncryptWithChecksum("a", "harbour"), "reef", result));
}

}  // namespace
}  // namespace Core
