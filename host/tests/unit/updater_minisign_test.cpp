// The verifier against signatures made at test time by Debian's minisign: the good file is
// accepted for both algorithms, and every tampered variant is refused.
#include <gtest/gtest.h>
#include <sodium.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "updater/minisign.hpp"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using solvane::updater::decode_base64;
using solvane::updater::verify_update_signature;

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string base64(const std::string& text) {
    std::string out(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);  // the terminating NUL
    return out;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

// Decodes a base64 line, lets `change` alter the bytes, encodes it again.
std::string rewrite_line(const std::string& line, const std::function<void(Bytes&)>& change) {
    auto bytes = decode_base64(line).value();
    change(bytes);
    return base64(std::string(bytes.begin(), bytes.end()));
}

// Key pairs and signatures made once with the minisign program in a private folder.
class MinisignCorpus : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        ASSERT_GE(sodium_init(), 0);
        std::string folder = (fs::temp_directory_path() / "solvane-minisign-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        dir_ = folder;
        const std::string minisign = SOLVANE_TEST_MINISIGN;
        auto run = [&](const std::string& args) {
            const std::string command = minisign + " " + args + " >/dev/null 2>&1 </dev/null";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        };
        run("-G -W -p " + (dir_ / "trusted.pub").string() + " -s " + (dir_ / "trusted.key").string());
        run("-G -W -p " + (dir_ / "other.pub").string() + " -s " + (dir_ / "other.key").string());
        file_ = Bytes{'M', 'Z', 0x90, 0x00, 0x03, 0x00};
        for (int i = 0; i < 5000; ++i) file_.push_back(static_cast<std::uint8_t>(i * 31));
        std::ofstream(dir_ / "installer.exe", std::ios::binary)
            .write(reinterpret_cast<const char*>(file_.data()), static_cast<std::streamsize>(file_.size()));
        const std::string sign =
            "-S -s " + (dir_ / "trusted.key").string() + " -m " + (dir_ / "installer.exe").string();
        run(sign + " -t 'file:installer.exe' -x " + (dir_ / "prehashed.minisig").string());
        run(sign + " -l -t 'file:installer.exe' -x " + (dir_ / "legacy.minisig").string());
        run("-S -s " + (dir_ / "other.key").string() + " -m " + (dir_ / "installer.exe").string() + " -x " +
            (dir_ / "other.minisig").string());
        trusted_key_ = base64(read_text(dir_ / "trusted.pub"));
        other_key_ = base64(read_text(dir_ / "other.pub"));
    }

    static void TearDownTestSuite() { fs::remove_all(dir_); }

    static std::string signature_text(const char* name) { return read_text(dir_ / name); }

    static inline fs::path dir_;
    static inline Bytes file_;
    static inline std::string trusted_key_;
    static inline std::string other_key_;
};

TEST_F(MinisignCorpus, TheConfiguredKeyIsThe152CharacterFormOfThePublicKeyFile) {
    EXPECT_EQ(trusted_key_.size(), 152U);
    EXPECT_TRUE(solvane::updater::parse_public_key_setting(trusted_key_).ok());
    EXPECT_FALSE(solvane::updater::parse_public_key_setting("").ok());
    EXPECT_FALSE(solvane::updater::parse_public_key_setting(base64("untrusted comment: x\nnot-a-key\n")).ok());
}

TEST_F(MinisignCorpus, TheGoodFileIsAcceptedForBothAlgorithms) {
    for (const char* name : {"prehashed.minisig", "legacy.minisig"}) {
        const auto text = signature_text(name);
        const auto algorithm = decode_base64(lines_of(text)[1]).value();
        EXPECT_EQ(std::string(algorithm.begin(), algorithm.begin() + 2), name[0] == 'p' ? "ED" : "Ed");
        const auto verified = verify_update_signature(trusted_key_, base64(text), file_);
        EXPECT_TRUE(verified.ok()) << name << ": " << verified.error();
        // Windows line endings in the signature file change nothing.
        std::string crlf;
        for (const auto& line : lines_of(text)) crlf += line + "\r\n";
        EXPECT_TRUE(verify_update_signature(trusted_key_, base64(crlf), file_).ok()) << name;
    }
}

struct Tampering {
    const char* name;
    // Changes the signature file's lines, the file, or both; returns the manifest field to use.
    std::function<std::string(std::vector<std::string>& lines, Bytes& file)> apply;
    const char* error;
};

class TamperedUpdate : public MinisignCorpus, public ::testing::WithParamInterface<Tampering> {};

TEST_P(TamperedUpdate, IsRefusedForBothAlgorithms) {
    for (const char* name : {"prehashed.minisig", "legacy.minisig"}) {
        auto lines = lines_of(signature_text(name));
        Bytes file = file_;
        const std::string field = GetParam().apply(lines, file);
        const auto verified = verify_update_signature(trusted_key_, field.empty() ? base64(join(lines)) : field, file);
        ASSERT_FALSE(verified.ok()) << name;
        EXPECT_NE(verified.error().find(GetParam().error), std::string::npos) << name << ": " << verified.error();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Updater, TamperedUpdate,
    ::testing::Values(
        Tampering{"flipped_byte_in_file",
                  [](auto&, Bytes& file) {
                      file[3000] ^= 0x01;
                      return std::string();
                  },
                  "does not match its contents"},
        Tampering{"byte_added_to_file",
                  [](auto&, Bytes& file) {
                      file.push_back(0);
                      return std::string();
                  },
                  "does not match its contents"},
        Tampering{"flipped_byte_in_signature",
                  [](std::vector<std::string>& lines, Bytes&) {
                      lines[1] = rewrite_line(lines[1], [](Bytes& b) { b[40] ^= 0x80; });
                      return std::string();
                  },
                  "does not match its contents"},
        Tampering{"flipped_byte_in_trusted_comment",
                  [](std::vector<std::string>& lines, Bytes&) {
                      lines[2].back() ^= 0x01;
                      return std::string();
                  },
                  "trusted comment is not signed"},
        Tampering{"trusted_comment_replaced",
                  [](std::vector<std::string>& lines, Bytes&) {
                      lines[2] = "trusted comment: timestamp:0\tfile:other.exe";
                      return std::string();
                  },
                  "trusted comment is not signed"},
        Tampering{"flipped_byte_in_global_signature",
                  [](std::vector<std::string>& lines, Bytes&) {
                      lines[3] = rewrite_line(lines[3], [](Bytes& b) { b[10] ^= 0x04; });
                      return std::string();
                  },
                  "trusted comment is not signed"},
        Tampering{"wrong_key_id",
                  [](std::vector<std::string>& lines, Bytes&) {
                      lines[1] = rewrite_line(lines[1], [](Bytes& b) { b[2] ^= 0x01; });
                      return std::string();
                  },
                  "signed with another key"},
        Tampering{"signed_by_another_key",
                  [](std::vector<std::string>& lines, Bytes&) {
                      lines = lines_of(MinisignCorpus::signature_text("other.minisig"));
                      return std::string();
                  },
                  "signed with another key"},
        Tampering{"unknown_algorithm",
                  [](std::vector<std::string>& lines, Bytes&) {
                      lines[1] = rewrite_line(lines[1], [](Bytes& b) { b[1] = 'X'; });
                      return std::string();
                  },
                  "unknown algorithm"},
        Tampering{"bad_base64_field", [](auto&, Bytes&) { return std::string("not*base64!"); }, "not valid base64"},
        Tampering{"bad_base64_signature_line",
                  [](std::vector<std::string>& lines, Bytes&) {
                      lines[1][5] = '*';
                      return std::string();
                  },
                  "not valid base64"},
        Tampering{"truncated_field",
                  [](std::vector<std::string>& lines, Bytes&) {
                      const std::string whole = base64(join(lines));
                      return whole.substr(0, whole.size() / 2 / 4 * 4);
                  },
                  "not a minisign signature"},
        Tampering{"truncated_signature_line",
                  [](std::vector<std::string>& lines, Bytes&) {
                      lines[1] = rewrite_line(lines[1], [](Bytes& b) { b.resize(60); });
                      return std::string();
                  },
                  "wrong length"},
        Tampering{"truncated_global_signature",
                  [](std::vector<std::string>& lines, Bytes&) {
                      lines[3] = rewrite_line(lines[3], [](Bytes& b) { b.pop_back(); });
                      return std::string();
                  },
                  "wrong length"},
        Tampering{"missing_trusted_comment_prefix",
                  [](std::vector<std::string>& lines, Bytes&) {
                      lines[2] = lines[2].substr(8);
                      return std::string();
                  },
                  "not a minisign signature"},
        Tampering{"empty_field", [](auto&, Bytes&) { return std::string(" "); }, "not a minisign signature"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MinisignCorpus, NoKeyConfiguredRefusesEverything) {
    const auto verified = verify_update_signature("", base64(signature_text("prehashed.minisig")), file_);
    ASSERT_FALSE(verified.ok());
    EXPECT_EQ(verified.error(), "no update public key is configured in this build");
    EXPECT_FALSE(verify_update_signature(other_key_, base64(signature_text("prehashed.minisig")), file_).ok());
}

}  // namespace
