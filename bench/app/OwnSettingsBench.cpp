// Reading the program's own settings at start: a "vrf.ini" with a long list of mail domains in
// the program folder and a short copy of the user's that overrides one value.
#include "TestFiles.h"
#include "app/OwnSettings.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void ReadOwnSettingsWithManyMailDomains(benchmark::State& state)
{
    const auto count = int(state.range(0));
    QTemporaryDir program, data;
    QByteArray text = "[news]\nurl=https://news.example.ru/rss.xml\n[mail]\norderdesk=order@example.ru\n";
    for (int n = 1; n <= count; ++n)
        text += QStringLiteral("domain%1=d%1.ru\nserver%1=smtp.d%1.ru\n").arg(n).toUtf8();
    TestFiles::write(program.filePath(QStringLiteral("vrf.ini")), text);
    TestFiles::write(data.filePath(QStringLiteral("vrf.ini")), "[mail]\nserver2=smtp.own.ru\n");
    for (auto _ : state) {
        const OwnSettings settings = OwnSettings::load(program.path(), data.path());
        benchmark::DoNotOptimize(settings.mail.domains.size());
    }
}
BENCHMARK(ReadOwnSettingsWithManyMailDomains)->Arg(3)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
