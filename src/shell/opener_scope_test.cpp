#include "shell/opener_scope.h"

#include <gtest/gtest.h>

namespace zanto::shell {
namespace {

struct ScopeCase {
    const char* address;
    bool allowed;
};

TEST(OpenerScope, AdmitsTheTrustedLinksAndTheLoreAccountPagesOnly) {
    for (const auto& [address, allowed] : {
             ScopeCase{"https://zanto.example/", true},
             ScopeCase{"https://huggingface.co/models?library=gguf&sort=trending", true},
             ScopeCase{"https://github.com/LostRuins/koboldcpp/releases", true},
             ScopeCase{"https://zanto.example/lore/account/", true},
             ScopeCase{"https://zanto.example/lore/account/connect?code=AB12", true},
             ScopeCase{"https://ZANTO.example/lore/", true},
             // the model hub's start page is not a trusted link
             ScopeCase{"https://huggingface.co/", false},
             ScopeCase{"https://huggingface.co/models?library=gguf&sort=downloads", false},
             ScopeCase{"https://huggingface.co/models", false},
             ScopeCase{"http://zanto.example/", false},
             ScopeCase{"https://zanto.example:8443/", false},
             ScopeCase{"https://user:secret@zanto.example/", false},
             ScopeCase{"https://zanto.example.evil.test/", false},
             ScopeCase{"https://evil.test/https://zanto.example/", false},
             ScopeCase{"https://zanto.example/#fragment", false},
             ScopeCase{"https://zanto.example/lore/account", false},
             ScopeCase{"https://zanto.example/lore/account/../../admin", false},
             ScopeCase{"https://zanto.example/lore/account/%2e%2e/%2E%2E/admin", false},
             ScopeCase{"https://zanto.example/lore/accountant/", false},
             ScopeCase{"javascript:alert(1)", false},
             ScopeCase{"", false},
         }) {
        EXPECT_EQ(is_in_opener_scope(QString::fromUtf8(address)), allowed) << address;
    }
}

}  // namespace
}  // namespace zanto::shell
