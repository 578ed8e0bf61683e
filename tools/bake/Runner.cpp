#include "bake/Runner.h"

#include "bake/Sources.h"

#include <fmt/format.h>
#include <md5.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <sstream>
#include <thread>

namespace bake {
namespace {

/// In the assets folder: a line "fingerprint asset" for everything that the last run left there.
constexpr std::string_view kLedgerName = ".ledger";

using Ledger = std::map<std::string, std::vector<std::string>>;

std::string hash(std::string_view bytes) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest);
}

Ledger readLedger(const fs::path& file) {
    Ledger ledger;
    std::istringstream lines(fs::exists(file) ? readBytes(file) : "");
    for (std::string key, asset; lines >> key >> std::ws && std::getline(lines, asset);)
        ledger[key].push_back(asset);
    return ledger;
}

/// The results of one job, which the cache holds as one file of "name, size, bytes" records.
class Bundle : public Output {
public:
    void write(const fs::path& asset, std::string_view bytes) override { assets[asset.generic_string()] = bytes; }

    std::string pack() const {
        std::string packed;
        for (const auto& [name, bytes] : assets)
            packed.append(fmt::format("{}\n{}\n", name, bytes.size())).append(bytes);
        return packed;
    }

    [[nodiscard]] bool unpack(const std::string& packed) {
        std::istringstream stream(packed);
        for (std::string name; std::getline(stream, name);) {
            size_t size = 0;
            if (!(stream >> size) || size > packed.size() ||
                !stream.ignore().read(assets[name].assign(size, '\0').data(), std::streamsize(size))) {
                assets.clear();
                return false;
            }
        }
        return !assets.empty();
    }

    std::map<std::string, std::string> assets;
};

struct Outcome {
    int Report::*tally = nullptr;
    std::string key;
    std::vector<std::string> assets;
    std::string error;
};

class Runner {
public:
    explicit Runner(const Folders& folders) : folders_(folders), ledger_(readLedger(ledgerFile())) {}

    Report run(const Jobs& jobs) {
        // An interrupted run must not leave a ledger that vouches for assets which it has replaced.
        fs::remove(ledgerFile());
        std::vector<Outcome> outcomes(jobs.size());
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (auto& worker : workers) {
            worker = std::jthread([&] {
                for (size_t i = next++; i < jobs.size(); i = next++)
                    outcomes[i] = attempt(jobs[i]);
            });
        }
        workers.clear();
        return conclude(jobs, outcomes);
    }

private:
    fs::path ledgerFile() const { return folders_.assets / kLedgerName; }

    Outcome attempt(const Job& job) const {
        try {
            return perform(job);
        } catch (const std::exception& error) {
            return {.error = error.what()};
        }
    }

    std::string keyOf(const Job& job) const {
        return hash(job.name + '\n' + job.recipe + '\n' + fingerprint(job.inputs, folders_.content));
    }

    Outcome perform(const Job& job) const {
        const std::string key = keyOf(job);
        const auto present = [this](const std::string& asset) { return fs::exists(folders_.assets / asset); };
        if (const auto known = ledger_.find(key); known != ledger_.end() && std::ranges::all_of(known->second, present))
            return {&Report::unchanged, key, known->second};

        Outcome outcome{&Report::cached, key};
        Bundle bundle;
        const bool caching = !folders_.cache.empty();
        const fs::path cached = folders_.cache / key;
        if (!caching || !fs::exists(cached) || !bundle.unpack(readBytes(cached))) {
            outcome.tally = &Report::baked;
            job.run(bundle);
            if (caching && keyOf(job) == key) // A source may have been saved meanwhile.
                writeBytes(cached, bundle.pack());
        }
        for (const auto& [asset, bytes] : bundle.assets) {
            writeBytes(folders_.assets / asset, bytes);
            outcome.assets.push_back(asset);
        }
        return outcome;
    }

    Report conclude(const Jobs& jobs, const std::vector<Outcome>& outcomes) const {
        Report report;
        std::set<std::string> errors;
        std::map<std::string, const Job*> makers;
        std::set<std::string> disputed;
        for (size_t i = 0; i < jobs.size(); ++i) {
            if (outcomes[i].tally)
                ++(report.*outcomes[i].tally);
            else
                errors.insert(outcomes[i].error);
            for (const auto& asset : outcomes[i].assets) {
                if (const auto [maker, fresh] = makers.emplace(asset, &jobs[i]); !fresh) {
                    errors.insert(
                        fmt::format("{} is made by both '{}' and '{}'", asset, maker->second->name, jobs[i].name));
                    disputed.insert(asset);
                }
            }
        }
        for (const auto& file : filesBelow(folders_.assets)) {
            const std::string asset = file.lexically_relative(folders_.assets).generic_string();
            if (!makers.contains(asset) || disputed.contains(asset))
                fs::remove(file);
        }
        writeLedger(outcomes);
        report.errors.assign(errors.begin(), errors.end());
        return report;
    }

    void writeLedger(const std::vector<Outcome>& outcomes) const {
        std::string lines;
        for (const auto& outcome : outcomes) {
            for (const auto& asset : outcome.assets)
                lines += fmt::format("{} {}\n", outcome.key, asset);
        }
        writeBytes(ledgerFile(), lines);
    }

    Folders folders_;
    Ledger ledger_;
};

} // namespace

Report runJobs(const Jobs& jobs, const Folders& folders) {
    return Runner(folders).run(jobs);
}

std::string fingerprint(const std::vector<fs::path>& files, const fs::path& root) {
    std::string summary;
    for (const auto& file : files) {
        const std::string name = file.lexically_relative(root).generic_string();
        summary += (name.starts_with("..") ? file.filename().string() : name) + ' ' + hash(readBytes(file)) + '\n';
    }
    return hash(summary);
}

} // namespace bake
