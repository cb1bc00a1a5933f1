/*
 * Turns the list of gas models into subcommands of a command and words the errors for a model name
 * that is not in it. Parsing fills a model's option text, then that model's callback runs the
 * calculation and stores its exit status. The command's own callback deals with the case where no
 * model subcommand was chosen.
 */
#include "orvocalc/model_subcommands.hpp"

#include <memory>

#include "orvocalc/command_support.hpp"
#include "orvocalc/nearest_names.hpp"

namespace OrvoCalcs::cli {

std::string modelNames() {
    std::string names;
    for (const GasModelInfo& model : gasModels()) {
        names += (names.empty() ? "" : ", ");
        names += model.name;
    }
    return names;
}

// The match is exact, including case; nullptr means there is no such model.
const GasModelInfo* findGasModel(std::string_view name) {
    for (const GasModelInfo& model : gasModels()) {
        if (model.name == name) return &model;
    }
    return nullptr;
}

std::string unknownModelMessage(std::string_view name) {
    std::vector<std::string_view> candidates;
    for (const GasModelInfo& model : gasModels()) candidates.push_back(model.name);
    std::string message = "'" + std::string(name) + "' is not a model";
    const std::vector<std::string_view> near = nearestNames(name, candidates);
    // The suggestion is left out when nothing is near enough, but the full list of models follows
    // either way.
    if (!near.empty()) message += " (did you mean " + joinAlternatives(near) + "?)";
    return message + "; the models: " + modelNames();
}

void addModelSubcommands(CLI::App& command, int& exitCode, const StateOptions& stateOptions, const ModelRun& run,
                         const std::function<bool()>& modelOptional) {
    // Each model is a subcommand with its own options. A word that names no
    // model lands in MODEL and is reported with the list of models.
    auto unknownModel = std::make_shared<std::string>();
    // The option keeps a reference to the string, and the callback below holds a shared pointer to
    // it, so it outlives this function.
    command.add_option("model", *unknownModel, "The model: " + modelNames());
    // Zero subcommands must be accepted here, or the parser would raise its own error before the
    // callback could name the unknown word.
    command.require_subcommand(0, 1);
    CLI::App* parent = &command;
    command.callback([parent, unknownModel, modelOptional] {
        if (!parent->get_subcommands().empty()) return;
        if (!unknownModel->empty()) throw InputError(parent->get_name() + ": " + unknownModelMessage(*unknownModel));
        // Asked only when no word was given, so a mistyped model is still an error where the model
        // is optional.
        if (modelOptional && modelOptional()) return;
        throw InputError(parent->get_name() + ": name a model (" + modelNames() + ")");
    });
    for (const GasModelInfo& model : gasModels()) {
        CLI::App* sub = command.add_subcommand(std::string(model.name), std::string(model.title));
        auto text = std::make_shared<GasOptionText>();
        stateOptions(*sub, model, *text);
        addModelOptions(*sub, model, *text);
        const GasModelInfo* info = &model;
        // text is shared and run is copied because this is called during parsing, after this
        // function has returned. exitCode is held by reference, so the caller's variable must live
        // until parsing ends.
        sub->callback([info, text, &exitCode, run] { exitCode = run(*info, *text); });
    }
}

}  // namespace OrvoCalcs::cli
