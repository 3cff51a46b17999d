#include "tivask_app/main/handover/handover.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/test_support.h"
#include "tivask_app/main/handover/fake_runtime_owner.h"
#include "tivask_app/main/handover/runtime_request.h"

namespace tivask::app {
namespace {

using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;
using tivask::testing::write_file;

using testing::FakeOwner;
using testing::kToken;
using testing::ok_reply;
using testing::owner_replying;

constexpr const char* kUnconfirmedEnglish =
    "The running Mirvol instance did not confirm the open request. It may already have opened the tab or window. "
    "Check the existing window before trying again; this launch will not retry.";


struct HandoverFixture : ::testing::Test {
  TempDir dir;
  ScopedEnv config{"MIRVOL_CONFIG_DIR", dir.path().string()};
  ScopedEnv endpoint{"MIRVOL_RUNTIME_ENDPOINT", std::nullopt};
  ScopedEnv locale{"LC_ALL", "C"};
  std::vector<std::string> notices;
  UnconfirmedNotice notice = [this](const std::string& m) { notices.push_back(m); };
  HandoverTimeouts fast{std::chrono::milliseconds(500), std::chrono::milliseconds(2000)};

  void port_file(const std::string& name, const std::string& text) {
    write_file(dir / name, text);
    std::filesystem::permissions(dir / name, std::filesystem::perms(0600));
  }
};

TEST(RuntimeEndpoint, ParsesPortAndToken) {
  const std::string token = kToken;
  EXPECT_EQ(parse_runtime_endpoint("8080 " + token), (RuntimeEndpoint{8080, token}));
  EXPECT_EQ(parse_runtime_endpoint("  +8080\t" + token + " 1 extra\n"), (RuntimeEndpoint{8080, token}));
  for (const std::string& bad : std::vector<std::string>{"0 " + token, "65536 " + token, "80 " + token.substr(1), "80 " + token + "0",
                                "80 " + token.substr(1) + "g", "80", "", "-80 " + token, "80x " + token}) {
    EXPECT_FALSE(parse_runtime_endpoint(bad)) << bad;
  }
}

TEST(RuntimeEndpoint, PortFileIsReadOnlyWhenOwnedAndNotWritableByOthers) {
  TempDir dir;
  const auto file = dir / "runtime.port";
  write_file(file, std::string("4242 ") + kToken + " 1\n");
  std::filesystem::permissions(file, std::filesystem::perms(0600));
  EXPECT_EQ(read_runtime_endpoint_file(file), (RuntimeEndpoint{4242, kToken}));
  std::filesystem::permissions(file, std::filesystem::perms(0620));
  EXPECT_FALSE(read_runtime_endpoint_file(file));
  std::filesystem::permissions(file, std::filesystem::perms(0602));
  EXPECT_FALSE(read_runtime_endpoint_file(file));
  std::filesystem::permissions(file, std::filesystem::perms(0644));
  EXPECT_TRUE(read_runtime_endpoint_file(file));
  std::filesystem::create_symlink(file, dir / "link.port");
  EXPECT_FALSE(read_runtime_endpoint_file(dir / "link.port"));
  EXPECT_FALSE(read_runtime_endpoint_file(dir / "missing.port"));
  write_file(dir / "bad.port", "4242 \xff\n");
  EXPECT_FALSE(read_runtime_endpoint_file(dir / "bad.port"));
}

TEST(RuntimeRequest, MembersKeepTheirOrderAndIdsCount) {
  const auto a = ApiRequest::create(kToken, "tab.new", runtime_cwd_params("/w", std::string(" pwsh ")));
  const auto b = ApiRequest::create(kToken, "tab.new", runtime_cwd_params(std::nullopt, std::string("  ")));
  const std::string pid = std::to_string(::getpid());
  EXPECT_EQ(a.to_line(), R"({"protocol":"tivask.runtime","version":1,"id":")" + a.id + R"(","token":")" + kToken +
                             R"(","method":"tab.new","params":{"cwd":"/w","shell":"pwsh"}})" "\n");
  EXPECT_TRUE(a.id.starts_with(pid + "-"));
  EXPECT_EQ(std::stoull(b.id.substr(pid.size() + 1)), std::stoull(a.id.substr(pid.size() + 1)) + 1);
  EXPECT_EQ(b.params.dump(), "{}");
}

TEST(RuntimeRequest, ResponseMustMatchTheRequestAndItsEnvelope) {
  const auto request = ApiRequest::create(kToken, "tab.new", nlohmann::ordered_json::object());
  const std::string head = R"({"protocol":"tivask.runtime","version":1,"id":")" + request.id + R"(",)";
  EXPECT_TRUE(parse_runtime_response(request, head + R"("ok":true,"result":{}})"));
  EXPECT_TRUE(parse_runtime_response(request, head + R"("ok":false,"error":{"code":"x","message":"y"}})"));
  for (const std::string& bad : std::vector<std::string>{head + R"("ok":true})", head + R"("ok":true,"result":1,"error":{}})",
                                head + R"("ok":false,"result":1})",
                                R"({"protocol":"other","version":1,"id":")" + request.id + R"(","ok":true,"result":1})",
                                R"({"protocol":"tivask.runtime","version":2,"id":")" + request.id + R"(","ok":true,"result":1})",
                                R"({"protocol":"tivask.runtime","version":1,"id":"1-999999","ok":true,"result":1})"}) {
    auto r = parse_runtime_response(request, bad);
    ASSERT_FALSE(r) << bad;
    EXPECT_EQ(r.error().code, "invalid_response");
    EXPECT_EQ(r.error().message, "runtime response identity or envelope mismatch");
  }
  EXPECT_FALSE(parse_runtime_response(request, "not json"));
}

TEST(HandoverProbe, OnlyAnExactOkCounts) {
  struct Case {
    std::optional<std::string> reply;
    bool ok;
  };
  for (const auto& c : std::vector<Case>{{"OK\n", true},
                                         {"OK\r\n", true},
                                         {"  OK  \n", true},
                                         {"OK", true},
                                         {"ok\n", false},
                                         {"OK!\n", false},
                                         {std::nullopt, false}}) {
    FakeOwner owner([&](const std::string&) { return c.reply; });
    EXPECT_EQ(probe_runtime_endpoint("ATTACH", {owner.port(), kToken}), c.ok) << c.reply.value_or("(none)");
    EXPECT_EQ(owner.lines(), std::vector<std::string>{std::string("ATTACH ") + kToken});
  }
}

TEST_F(HandoverFixture, ConfirmedRequestGoesToTheFirstAnsweringPortFile) {
  FakeOwner silent([](const std::string&) { return std::optional<std::string>("NO\n"); });
  FakeOwner owner(owner_replying([](const std::string& id) { return ok_reply(id); }));
  port_file("runtime.port", silent.port_file_text());
  port_file("mux.port", owner.port_file_text());
  EXPECT_TRUE(handover_to_owner("tab.new", runtime_cwd_params("/work", std::string("bash")), notice, fast));
  EXPECT_TRUE(notices.empty());
  const auto lines = owner.lines();
  ASSERT_EQ(lines.size(), 2u);
  const auto request = nlohmann::ordered_json::parse(lines[1]);
  std::vector<std::string> keys;
  for (const auto& item : request.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"protocol", "version", "id", "token", "method", "params"}));
  EXPECT_EQ(request["method"], "tab.new");
  EXPECT_EQ(request["params"].dump(), R"({"cwd":"/work","shell":"bash"})");
}

TEST_F(HandoverFixture, WindowCreateUsesItsOwnMethod) {
  FakeOwner owner(owner_replying([](const std::string& id) { return ok_reply(id); }));
  port_file("runtime.port", owner.port_file_text());
  EXPECT_TRUE(handover_window_create(std::nullopt, std::nullopt, notice));
  ASSERT_EQ(owner.lines().size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(owner.lines()[1])["method"], "window.create");
}

TEST_F(HandoverFixture, ResidentEndpointDoesNotFallBackToMuxPort) {
  ScopedEnv resident("MIRVOL_RUNTIME_ENDPOINT", "resident");
  FakeOwner owner(owner_replying([](const std::string& id) { return ok_reply(id); }));
  port_file("mux.port", owner.port_file_text());
  EXPECT_FALSE(handover_to_owner("tab.new", nlohmann::ordered_json::object(), notice, fast));
  EXPECT_TRUE(owner.lines().empty());
}

TEST_F(HandoverFixture, ExplicitEndpointIsTheOnlyOneTried) {
  FakeOwner owner(owner_replying([](const std::string& id) { return ok_reply(id); }));
  FakeOwner other(owner_replying([](const std::string& id) { return ok_reply(id); }));
  port_file("runtime.port", other.port_file_text());
  ScopedEnv direct("MIRVOL_RUNTIME_ENDPOINT", owner.port_file_text());
  EXPECT_TRUE(handover_to_owner("tab.new", nlohmann::ordered_json::object(), notice, fast));
  EXPECT_EQ(owner.lines().size(), 2u);
  EXPECT_TRUE(other.lines().empty());
}

TEST_F(HandoverFixture, ThisProcessesOwnEndpointIsTheOnlySourceWhileRegistered) {
  FakeOwner registered(owner_replying([](const std::string& id) { return ok_reply(id); }));
  FakeOwner from_file(owner_replying([](const std::string& id) { return ok_reply(id); }));
  port_file("runtime.port", from_file.port_file_text());
  set_registered_runtime_endpoint(RuntimeEndpoint{registered.port(), kToken});
  EXPECT_EQ(find_handover_endpoint(fast), (RuntimeEndpoint{registered.port(), kToken}));
  set_registered_runtime_endpoint(RuntimeEndpoint{1, kToken});  // nobody answers there
  EXPECT_FALSE(find_handover_endpoint(fast));
  EXPECT_TRUE(from_file.lines().empty());
  set_registered_runtime_endpoint(std::nullopt);
  EXPECT_EQ(find_handover_endpoint(fast), (RuntimeEndpoint{from_file.port(), kToken}));
}

TEST_F(HandoverFixture, NoOwnerMeansTheLaunchGoesOn) {
  EXPECT_FALSE(handover_to_owner("tab.new", nlohmann::ordered_json::object(), notice, fast));
  port_file("runtime.port", std::string("1 ") + kToken);  // nobody listens on port 1
  EXPECT_FALSE(handover_to_owner("tab.new", nlohmann::ordered_json::object(), notice, fast));
  EXPECT_TRUE(notices.empty());
}

TEST_F(HandoverFixture, RepliesThatDoNotConfirmAreReportedAndEndTheLaunch) {
  struct Case {
    const char* what;
    std::function<std::optional<std::string>(const std::string& id)> reply;
    bool confirmed;
  };
  auto padded = [](const std::string& id, std::size_t total) {
    std::string line = ok_reply(id);
    line.pop_back();
    line.insert(line.size() - 1, total - line.size() - 1, ' ');  // white space inside the object
    return line + "\n";
  };
  const std::vector<Case> cases{
      {"exactly the limit", [&](const std::string& id) { return padded(id, kHandoverReplyLimit); }, true},
      {"one byte over", [&](const std::string& id) { return padded(id, kHandoverReplyLimit + 1); }, false},
      {"no line end", [](const std::string& id) { auto r = ok_reply(id); r.pop_back(); return r; }, false},
      {"another id", [](const std::string&) { return ok_reply("1-1"); }, false},
      {"refusal",
       [](const std::string& id) {
         return R"({"protocol":"tivask.runtime","version":1,"id":")" + id +
                R"(","ok":false,"error":{"code":"busy","message":"no"}})" "\n";
       },
       false},
      {"nothing", [](const std::string&) { return std::nullopt; }, false},
  };
  for (const auto& c : cases) {
    notices.clear();
    FakeOwner owner(owner_replying(c.reply));
    port_file("runtime.port", owner.port_file_text());
    EXPECT_TRUE(handover_to_owner("tab.new", nlohmann::ordered_json::object(), notice, fast)) << c.what;
    if (c.confirmed) {
      EXPECT_TRUE(notices.empty()) << c.what;
    } else {
      EXPECT_EQ(notices, std::vector<std::string>{kUnconfirmedEnglish}) << c.what;
    }
  }
}

TEST_F(HandoverFixture, UnconfirmedTextFollowsTheLanguageSetting) {
  EXPECT_EQ(unconfirmed_handover_text(), kUnconfirmedEnglish);
  write_file(dir / "mirvol_settings.txt", "language=zh-CN\n");
  EXPECT_TRUE(unconfirmed_handover_text().starts_with("正在运行的 Mirvol 没有确认打开请求"));
}

}  // namespace
}  // namespace tivask::app
