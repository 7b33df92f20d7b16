// The steps and values that graphs are written in. See docs/graphs.md.
local node(type, inputs=[], fields={}) = { type: type, inputs: inputs } + fields;
local operator(op, inputs) = node('OperatorNode', inputs, { op: op });
local chain(op, values) = std.foldl(function(a, b) operator(op, [a, b]), values[1:], values[0]);

// Lists inside a list of steps are spliced in and nulls are left out, so a helper may give several steps or none.
local flat(steps) = if std.isArray(steps) then std.flatMap(flat, steps) else if steps == null then [] else [steps];
local holding(type, inputs, steps) = node(type, inputs, { steps: flat(steps) });

{
  // The component. `events` is {EventName: steps}; the graph sends itself "Start".
  graph(events, variables={}):: {
    type: 'Graph',
    variables: variables,
    events: { [name]: flat(events[name]) for name in std.objectFields(events) },
  },

  // A node of the game, as a step or as a value.
  node(type, inputs=[]):: node(type, inputs),

  // Fields and methods. A target is a reference, '$TypeName' or a value that gives an object or a record.
  call(target, method, args=[]):: node('MemberNode', [target] + args, { name: method }),
  get(target, field):: $.call(target, field),
  set(target, field, value):: $.call(target, field, [value]),
  show(target):: $.call(target, 'SceneObject.SetActive', [true]),
  hide(target):: $.call(target, 'SceneObject.SetActive', [false]),
  find(path):: node('FindNode', [path]),

  var(name):: node('VariableNode', [], { name: name }),
  let(name, value):: node('VariableNode', [value], { name: name }),

  when(condition, steps, otherwise=[]):: holding('BranchNode', [condition], steps) + { otherwise: flat(otherwise) },
  // `cases` is [[constant, steps], ...].
  switch(value, cases, otherwise=[])::
    std.foldr(function(case, rest) $.when($.eq(value, case[0]), case[1], rest), cases, otherwise),
  send(event):: node('SendNode', [event]),

  wait(seconds):: node('WaitNode', [seconds]),
  waitUnscaled(seconds):: node('WaitNode', [seconds], { unscaled_time: true }),
  until(condition):: node('WaitUntilNode', [condition]),
  waitFor(event):: node('WaitEventNode', [event]),
  await(steps):: holding('AwaitNode', [], steps),
  resume:: $.var('resume'),

  while(condition, steps):: holding('WhileNode', [condition], steps),
  everyFrame(steps):: $.while(true, steps),
  during(seconds, steps):: holding('DuringNode', [seconds], steps),
  left:: $.var('left'),
  progress:: $.var('progress'),

  callback(steps):: holding('CallbackNode', [], steps),
  meanwhile(steps):: $.callback(steps),
  handler(event):: node('HandlerNode', [event]),

  eq(a, b):: operator('Equal', [a, b]),
  ne(a, b):: $.not($.eq(a, b)),
  lt(a, b):: operator('Less', [a, b]),
  gt(a, b):: operator('Greater', [a, b]),
  le(a, b):: $.not($.gt(a, b)),
  ge(a, b):: $.not($.lt(a, b)),
  not(a):: operator('Not', [a]),
  all(conditions):: chain('And', conditions),
  any(conditions):: chain('Or', conditions),
  add(a, b):: operator('Add', [a, b]),
  sub(a, b):: operator('Subtract', [a, b]),
  mul(a, b):: operator('Multiply', [a, b]),
  div(a, b):: operator('Divide', [a, b]),
}
