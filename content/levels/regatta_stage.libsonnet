// Where the regatta's first chapter changes from its first stage to its second, in story seconds, in both languages.
// The chapter set's catalogue and the chapter itself both read it.
90
