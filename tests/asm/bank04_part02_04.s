; Bank $04 $9000-$A7FF as the player's action code runs it: the two-hit attack (actions
; $4A and $4C), the single attack (action $5C), the step dispatcher of the scripted start
; sequence, the working steps of states 39, 40 and 47 with their helpers, and the
; shared setters, appearance refreshes and tests of $A000-$A7FF. The exit tails of
; $A873-$A89D that these jump to stand here too. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B02_FIND_MAIN2  = $02D8C4       ; free record of the main list's second part: Z set, X = record
B04_JUMP_SETUP  = $986B         ; +$90 = +$0F & 7, then the jump set-up of $9871
B04_JUMP_SPEEDS = $9871         ; +$2F = 8, +$1E = $40, +$1C = $0553, +$5C = $0178
B04_ATTACK_4A   = $9C86         ; fill the attack record X (action $4A)
B04_ATTACK_4C   = $9CA6         ; fill the attack record X (action $4C)
B04_ATTACK_5C   = $9CDC         ; fill the attack record X (action $5C)
B04_ACTION_END  = $9CF7         ; clear bit 0 of +$7E
B04_TURN        = $A62A         ; +$69 by the held direction bits
B04_LOOK_4A     = $A63C         ; appearance of action $4A
B04_LOOK_5C     = $A68A         ; appearance of action $5C
B04_TO_STATE0   = $A6EA         ; state 0, step 0
B04_TAKE_OFF    = $A6FE         ; state 6 with the take-off speeds
B04_TO_STATE8   = $A75B         ; state 8, step 0
B04_HIT_SET     = $B645         ; collision set +$20 by +$B6
B04_ANIM_START  = $B8F4         ; start animation A of the set +$16
B04_ANIM_STEP   = $B8FB         ; advance the animation one frame
B04_SET_STATE   = $B900         ; +$02 = A, +$03 = 0
B04_SET_5C      = $B905         ; +$5C = $0178
B04_SPEEDS      = $AF67         ; speeds of the state from the table at $B272
B04_SAVE_AD88   = $AD88         ; collision-set refresh (state 40)
B04_SAVE_AD9C   = $AD9C         ; collision-set refresh (state 47)
B04_WALK_SPEED  = $AFA6         ; facing and X speed by the held left/right bits
B04_FIND_12     = $B723         ; attribute $12 at three X offsets: Z set when found
B04_BLOCKED     = $04C988       ; terrain probe of the collision set: carry set when blocked
B04_SIDE_PROBE  = $04CA52       ; side probes: carry on contact, A = attribute, Y = side
B04_DAMAGE      = $04D06F       ; player damage request
B04_MOVE        = $B86C         ; gravity and the speeds added to the position
B04_ADD_79      = $B540         ; the word +$79 added to the X position
B04_TO_STATE12  = $A78D         ; state $12
B04_PROBE       = $04BE4F       ; terrain attribute at the point +$29/+$2A
B01_SOUND       = $01802B       ; queue sound request A

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $93FC

; ---- $93FC: action $4A, root ----
  at $93FC
Act4A:
  lda $AC
  and #$01
  bne @dispatch
  at $9402
  lda $3B
  and #$40
  beq @dispatch
  at $9408
  lda #$02
  tsb $87
@dispatch:
  at $940C
  ldx $03
  jmp ($9411,x)
  at $9411
  .word Act4AStart, Act4ARun, Act4AIdle

; ---- $9417: action $4A, step 0 ----
  at $9417
Act4AStart:
  lda #$02
  sta $03
  lda #$01
  tsb $7E
  at $941F
  jsr B04_LOOK_4A
  clc
  lda #$30
  adc $90
  at $9427
  jsr B04_ANIM_START
  stz $90
  ; runs on into step 2

; ---- $942C: action $4A, step 2 ----
  at $942C
Act4ARun:
  lda $3B
  and #$80
  beq @ground
  at $9432
  jsr B04_JUMP_SETUP
  at $9435
  jmp $A888
@ground:
  at $9438
  lda $5E
  and #$04
  bne @spawn
  at $943E
  jsr B04_JUMP_SETUP
  stz $1C
  stz $1D
  at $9445
  jmp $A888
@spawn:
  at $9448
  bit $0F
  bvc @chain
  at $944C
  jsl B02_FIND_MAIN2
  bne @chain
  at $9452
  jsr B04_ATTACK_4A
  lda #$60
  sta a:$003C,x
  sta $1F44
  sep #$10
@chain:
  at $945F
  lda $0F
  and #$10
  beq @last
  at $9465
  lda $87
  and #$02
  beq @last
  at $946B
  jsr B04_TURN
  stz $90
  at $9470
  jmp $A87A
@last:
  at $9473
  lda $0F
  bpl @step
  at $9477
  jsr B04_ACTION_END
  at $947A
  jmp B04_TO_STATE0
@step:
  at $947D
  jmp B04_ANIM_STEP

; ---- $9480: action $4A, step 4 ----
  at $9480
Act4AIdle:
  rts

; ---- $9481: action $4C, root ----
  at $9481
Act4C:
  ldx $03
  jmp ($9486,x)
  at $9486
  .word Act4CStart, Act4CRun, Act4CIdle

; ---- $948C: action $4C, step 0 ----
  at $948C
Act4CStart:
  lda #$02
  sta $03
  lda #$01
  tsb $7E
  lda #$02
  trb $87
  beq @plain
  at $949A
  ldx #$2A
  bra @base
@plain:
  at $949E
  ldx #$36
@base:
  at $94A0
  txa
  clc
  adc $90
  at $94A4
  jsr B04_ANIM_START
  stz $90
  ; runs on into step 2

; ---- $94A9: action $4C, step 2 ----
  at $94A9
Act4CRun:
  lda $3B
  and #$80
  beq @ground
  at $94AF
  jsr B04_JUMP_SETUP
  at $94B2
  jmp $A88F
@ground:
  at $94B5
  lda $5E
  and #$04
  bne @spawn
  at $94BB
  jsr B04_JUMP_SETUP
  stz $1C
  stz $1D
  at $94C2
  jmp $A88F
@spawn:
  at $94C5
  bit $0F
  bvc Act4CLast
  at $94C9
  jsl B02_FIND_MAIN2
  bne Act4CLast
  at $94CF
  jsr B04_ATTACK_4C
  lda #$6C
  sta a:$003C,x
  sta $1F44
  sep #$10
Act4CLast:
  at $94DC
  lda $0F
  bpl @step
  at $94E0
  jsr B04_ACTION_END
  at $94E3
  jmp B04_TO_STATE0
@step:
  at $94E6
  jmp B04_ANIM_STEP

; ---- $94E9: action $4C, step 4 ----
  at $94E9
Act4CIdle:
  rts

; ---- $94EA: action $5C, root ----
  at $94EA
Act5C:
  ldx $03
  jmp ($94EF,x)
  at $94EF
  .word Act5CStart, Act5CRun, Act5CIdle

; ---- $94F5: action $5C, step 0 ----
  at $94F5
Act5CStart:
  lda #$02
  sta $03
  at $94F9
  jsr B04_LOOK_5C
  at $94FC
  jsr B04_HIT_SET
  lda #$00
  clc
  adc $90
  at $9504
  jsr B04_ANIM_START
  stz $90
  stz $1F44
  ; runs on into step 2

; ---- $950C: action $5C, step 2 ----
  at $950C
Act5CRun:
  lda $0F
  bpl @going
  at $9510
  jmp B04_TO_STATE0
@going:
  at $9513
  lda $3B
  bmi @jump
  at $9517
  lda $5E
  and #$04
  bne @ground
  at $951D
  rep #$20
  .a16
  stz $1C
  sep #$20
  .a8
  lda $33
  beq @jump
  at $9527
  cmp #$12
  beq @jump
  at $952B
  jmp B04_TO_STATE8
@jump:
  at $952E
  lda $33
  beq @jumpset
  at $9532
  cmp #$12
  beq @jumpset
  at $9536
  jmp B04_TAKE_OFF
@jumpset:
  at $9539
  lda $0F
  and #$0F
  sta $90
  at $953F
  jsr B04_JUMP_SPEEDS
  at $9542
  jmp $A896
@ground:
  at $9545
  lda $33
  beq @fire
  at $9549
  cmp #$12
  beq @fire
  at $954D
  jmp B04_TO_STATE0
@fire:
  at $9550
  bit $0F
  at $9552
  bvc Act4CLast
  at $9554
  jsl B02_FIND_MAIN2
  bne @step
  at $955A
  jsr B04_ATTACK_5C
  lda #$00
  sta a:$003C,x
  sta $1F44
  sep #$10
@step:
  at $9567
  jmp B04_ANIM_STEP

; ---- $956A: action $5C, step 4 ----
  at $956A
Act5CIdle:
  rts

; ---- $956B: scripted start sequence, step dispatcher ----
  at $956B
StartSeq:
  ldx $03
  at $956D
  jmp ($9570,x)
  at $9570
  .word $9592, $979C, $95EC, $9610, $979C, $9633, $964E, $9672, $9699
  .word $96A7, $96D0, $971C, $979C, $974D, $976A, $979C, $97A5


; ---- $979C: timer step of the start sequence (its plainest form) ----
  pad_to $979C
  at $979C
StartTimer:
  dec $4E
  bne @done
  inc $03
  inc $03
@done:
  rts

; ---- $986B/$9871: upward-speed set-up ----
  pad_to $986B
  at $986B
JumpSetup:
  lda $0F
  and #$07
  sta $90
  at $9871
JumpSpeeds:
  lda #$08
  sta $2F
  lda #$40
  sta $1E
  rep #$20
  .a16
  lda #$0553
  sta $1C
  sep #$20
  .a8
  jmp B04_SET_5C

; ---- $989B: state 39, handler ----
  pad_to $989B
  at $989B
State39:
  lda $AC
  and #$01
  bne @dispatch
  at $98A1
  lda $3B
  and #$40
  beq @dispatch
  at $98A7
  lda #$02
  tsb $87
@dispatch:
  at $98AB
  ldx $03
  jmp ($98B0,x)
  at $98B0
  .word $98B6, $98D5, State39Wait


; ---- $98B6: state 39, step 0 ----
  at $98B6
State39Start:
  lda #$02
  sta $03
  lda #$01
  tsb $7E
  stz $64
  lda #$40
  sta $1E
  jsr B04_LOOK_4A
  clc
  lda #$43
  adc $90
  jsr B04_ANIM_START
  lda #$02
  trb $A5
  stz $90
  ; runs on into step 2

; ---- $98D5: state 39, step 2 ----
  at $98D5
State39Run:
  lda $5E
  bit #$04
  beq @roof
  at $98DB
  lda $0F
  and #$07
  sta $90
  stz $2F
  jmp $A873
@roof:
  at $98E6
  bit #$08
  beq @speeds
  at $98EA
  stz $1C
  stz $1D
@speeds:
  at $98EE
  stz $1A
  stz $1B
  stz $1F
  jsr B04_WALK_SPEED
  at $98F7
  lda $1D
  bmi @up
  at $98FB
  lda $37
  and #$80
  bne @up
  at $9901
  stz $1C
  stz $1D
@up:
  at $9905
  lda $37
  and #$08
  beq @press
  at $990B
  jsr B04_FIND_12
  bne @press
  at $9910
  jsr Pending8E
  jsr ActionEnd
  lda #$2A
  sta $4E
  jmp $A89D
@press:
  at $991D
  lda $3B
  and #$80
  beq @sides
  at $9923
  lda $2C
  bpl @probe
  at $9927
  and #$40
  tay
  stz $81
  inc $81
  jsr Pending8E
  jsr ActionEnd
  jmp $A77D
@probe:
  at $9937
  jsl B04_BLOCKED
  bcs @sides
  at $993D
  jsl B04_SIDE_PROBE
  bcc @shift
  at $9943
  cmp #$3E
  beq @spikes
  at $9947
  cmp #$3F
  bne @kick
  bra @pit
@kick:
  at $994D
  jsr Pending8E
  jsr ActionEnd
  jmp $A77D
@spikes:
  at $9956
  lda $8A
  bne @kick
  at $995A
  lda #$02
  sta $26
  jsl B04_DAMAGE
  jmp ActionEnd
@pit:
  at $9965
  lda $8A
  bne @kick
  at $9969
  jsr ActionEnd
  jmp $A85D
@shift:
  at $996F
  lda $3C
  beq @ladder
  at $9973
  jsr ActionEnd
  jmp B04_TAKE_OFF
@ladder:
  at $9979
  jsr Probe0E
  bne @sides
  at $997E
  jsr ActionEnd
  jmp $A8C1
@sides:
  at $9984
  lda $37
  and #$03
  and $5E
  beq @spawn
  at $998C
  lda $2D
  cmp #$36
  beq @spawn
  at $9992
  jsr Pending8E
  jsr ActionEnd
  jmp B04_TO_STATE12
@spawn:
  at $999B
  bit $0F
  bvc @chain
  at $999F
  jsl B02_FIND_MAIN2
  at $99A3
  bne @chain
  at $99A5
  jsr Fill39
  at $99A8
  lda #$02
  tsb $A5
  lda #$86
  sta a:$003C,x
  sta $1F44
  sep #$10
@chain:
  at $99B6
  lda $0F
  and #$10
  beq @last
  at $99BC
  lda $87
  and #$02
  beq @last
  at $99C2
  jsr B04_TURN
  jmp $A88F
@last:
  at $99C8
  lda $0F
  bpl @step
  at $99CC
  lda #$04
  tsb $87
  jsr ActionEnd
  jmp B04_TO_STATE8
@step:
  at $99D6
  jsr B04_ANIM_STEP
  at $99D9
  rep #$20
  .a16
  lda $5F
  cmp $1C
  bmi @move
  at $99E1
  sta $1C
@move:
  at $99E3
  sep #$20
  .a8
  jsr B04_MOVE
  at $99E8
  jmp B04_ADD_79

; ---- $99EB: state 39, step 4 ----
  pad_to $99EB
  at $99EB
State39Wait:
  dec $84
  bne @done
  at $99EF
  lda #$02
  sta $03
@done:
  at $99F3
  rts

; ---- $9A2A: state 40, step 2 (the state-39 body with its own exits and record) ----
  pad_to $9A2A
  at $9A2A
State40Run:
  lda $5E
  bit #$04
  beq @roof
  at $9A30
  lda $0F
  and #$07
  sta $90
  stz $2F
  jmp $A87A
@roof:
  at $9A3B
  bit #$08
  beq @speeds
  at $9A3F
  stz $1C
  stz $1D
@speeds:
  at $9A43
  stz $1A
  stz $1B
  stz $1F
  jsr B04_WALK_SPEED
  at $9A4C
  lda $1D
  bmi @up
  at $9A50
  lda $37
  and #$80
  bne @up
  at $9A56
  stz $1C
  stz $1D
@up:
  at $9A5A
  lda $37
  and #$08
  beq @press
  at $9A60
  jsr B04_FIND_12
  bne @press
  at $9A65
  jsr Pending8F
  jsr ActionEnd
  lda #$2A
  sta $4E
  jmp $A89D
@press:
  at $9A72
  lda $3B
  and #$80
  beq @sides
  at $9A78
  lda $2C
  bpl @probe
  at $9A7C
  and #$40
  tay
  stz $81
  inc $81
  jsr Pending8F
  jsr ActionEnd
  jmp $A77D
@probe:
  at $9A8C
  jsl B04_BLOCKED
  bcs @sides
  at $9A92
  jsl B04_SIDE_PROBE
  bcc @shift
  at $9A98
  cmp #$3E
  beq @spikes
  at $9A9C
  cmp #$3F
  bne @kick
  bra @pit
@kick:
  at $9AA2
  jsr Pending8F
  jsr ActionEnd
  jmp $A77D
@spikes:
  at $9AAB
  lda $8A
  bne @kick
  at $9AAF
  lda #$02
  sta $26
  jsl B04_DAMAGE
  jmp ActionEnd
@pit:
  at $9ABA
  lda $8A
  bne @kick
  at $9ABE
  jsr ActionEnd
  jmp $A85D
@shift:
  at $9AC4
  lda $3C
  beq @ladder
  at $9AC8
  jsr ActionEnd
  jmp B04_TAKE_OFF
@ladder:
  at $9ACE
  jsr Probe0E
  bne @sides
  at $9AD3
  jsr ActionEnd
  jmp $A8C1
@sides:
  at $9AD9
  lda $37
  and #$03
  and $5E
  beq @spawn
  at $9AE1
  lda $2D
  cmp #$36
  beq @spawn
  at $9AE7
  jsr Pending8F
  jsr ActionEnd
  jmp B04_TO_STATE12
@spawn:
  at $9AF0
  bit $0F
  bvc @chain
  at $9AF4
  jsl B02_FIND_MAIN2
  at $9AF8
  bne @chain
  at $9AFA
  jsr Fill40
  at $9AFD
  lda #$08
  tsb $A5
  lda #$92
  sta a:$003C,x
  sta $1F44
  sep #$10
@chain:
  at $9B0B
  lda $0F
  bpl @step
  at $9B0F
  lda #$04
  tsb $87
  jsr ActionEnd
  jmp B04_TO_STATE8
@step:
  at $9B19
  jsr B04_ANIM_STEP
  at $9B1C
  rep #$20
  .a16
  lda $5F
  cmp $1C
  bmi @move
  at $9B24
  sta $1C
@move:
  at $9B26
  sep #$20
  .a8
  jsr B04_MOVE
  at $9B2B
  jmp B04_ADD_79


; ---- $9B70: state 47, step 2 ----
  pad_to $9B70
  at $9B70
State47Run:
  lda $5E
  bit #$04
  beq @roof
  at $9B76
  lda $0F
  and #$0F
  sta $90
  stz $2F
  lda $33
  beq @attack
  at $9B82
  cmp #$12
  beq @attack
  at $9B86
  jmp B04_TO_STATE0
@attack:
  at $9B89
  jmp $A881
@roof:
  at $9B8C
  bit #$08
  beq @speeds
  at $9B90
  stz $1C
  stz $1D
  lda $33
  beq @speeds
  at $9B98
  cmp #$12
  beq @speeds
  at $9B9C
  jmp B04_TO_STATE8
@speeds:
  at $9B9F
  stz $1A
  stz $1B
  stz $1F
  jsr B04_WALK_SPEED
  at $9BA8
  lda $1D
  bmi @probe
  at $9BAC
  lda $37
  and #$80
  bne @probe
  at $9BB2
  stz $1C
  stz $1D
@probe:
  at $9BB6
  jsl B04_BLOCKED
  bcs @mode
  at $9BBC
  jsl B04_SIDE_PROBE
  bcc @shift
  at $9BC2
  cmp #$3E
  beq @spikes
  at $9BC6
  cmp #$3F
  beq @pit
  at $9BCA
  bra @mode
@guarded:
  at $9BCC
  bra @mode
@spikes:
  at $9BCE
  lda $8A
  bne @guarded
  at $9BD2
  lda #$02
  sta $26
  jsl B04_DAMAGE
  at $9BDA
  jmp ActionEnd
@pit:
  at $9BDD
  lda $8A
  bne @guarded
  at $9BE1
  jsr ActionEnd
  at $9BE4
  jmp $A85D
@shift:
  at $9BE7
  lda $3C
  beq @mode
  at $9BEB
  jmp B04_TAKE_OFF
@mode:
  at $9BEE
  lda $33
  beq @spawn
  at $9BF2
  cmp #$12
  beq @spawn
  at $9BF6
  jmp B04_TO_STATE8
@spawn:
  at $9BF9
  bit $0F
  bvc @last
  at $9BFD
  jsl B02_FIND_MAIN2
  at $9C01
  bne @last
  at $9C03
  jsr Fill47
  at $9C06
  lda #$07
  sta a:$003C,x
  sta $1F44
  sep #$10
@last:
  at $9C10
  lda $0F
  bpl @step
  at $9C14
  lda #$04
  tsb $87
  jmp B04_TO_STATE8
@step:
  at $9C1B
  jsr B04_ANIM_STEP
  at $9C1E
  rep #$20
  .a16
  lda $5F
  cmp $1C
  bmi @move
  at $9C26
  sta $1C
@move:
  at $9C28
  sep #$20
  .a8
  jsr B04_MOVE
  at $9C2D
  jmp B04_ADD_79

; ---- $9C31: pending value of +$8E into +$59 ----
  pad_to $9C31
  at $9C31
Pending8E:
  lda $A5
  and #$02
  bne @done
  at $9C37
  ldx $8E
  beq @done
  at $9C3B
  lda $B6
  bne @table
  at $9C3F
  lda #$06
  bra @store
@table:
  at $9C43
  lda $B332,x
  bra @store
@store:
  at $9C48
  sta $59
  stz $8E
  lda #$08
  sta $A9
@done:
  at $9C50
  rts

; ---- $9C51: pending value of +$8F into +$59 (its plainest form) ----
  pad_to $9C51
  at $9C51
Pending8F:
  lda $A5
  bit #$08
  bne @done
  ldx $8F
  beq @done
  lda $B6
  beq @table
  lda #$08
  bra @store
@table:
  lda $B332,x
@store:
  sta $59
  stz $8F
  stz $A9
  jmp B04_SAVE_AD88
@done:
  rts

; ---- $9C86: fill the attack record X (state 39, action $4A) ----
  pad_to $9C86
  at $9C86
Fill39:
  lda #$00
  xba
  lda $B6
  asl a
  clc
  adc $8E
  tay
  lda $B3F4,y
  sta a:$000A,x
  inc a
  sta $1F1E
  stz $8E
  lda #$08
  sta a:$0018,x
  stz a:$0012,x
  bra FillEnd

; ---- $9CA6: fill the attack record X (state 40, action $4C) ----
  at $9CA6
Fill40:
  stz a:$0018,x
  stz $90
  lda #$04
  sta a:$0012,x
  lda #$00
  xba
  lda $B6
  asl a
  clc
  adc $8F
  tay
  lda $B3FC,y
  sta a:$000A,x
  clc
  adc #$01
  sta $1F1E
  stz $8F
  jsr B04_SAVE_AD88
FillEnd:
  at $9CCB
  lda $B6
  sta a:$000B,x
  lda #$05
  jsl B01_SOUND
FillCount:
  at $9CD6
  inc a:$0000,x
  inc $35
  rts

; ---- $9CDC: fill the attack record X (state 47, action $5C) ----
  at $9CDC
Fill47:
  stz a:$0018,x
  stz $90
  lda #$04
  sta a:$0012,x
  lda #$02
  sta a:$000A,x
  lda $B6
  sta a:$000B,x
  stz $B7
  jsr B04_SAVE_AD9C
  bra FillCount

; ---- $9CF7: clear the action mark, bit 0 of +$7E ----
  at $9CF7
ActionEnd:
  lda #$01
  trb $7E
  rts


; ---- $A30F: terrain attribute $0E at two points ----
  pad_to $A30F
  at $A30F
Probe0E:
  stz $29
  lda #$10
  sta $2A
  jsl B04_PROBE
  cmp #$0E
  beq @done
  stz $29
  lda #$00
  sta $2A
  jsl B04_PROBE
  cmp #$0E
@done:
  rts

; ---- $A556: long entry of the mode-counter charge ----
  pad_to $A556
  at $A556
ChargeLong:
  jsr ChargeMode
  rtl

; ---- $A55A: charge the current mode's counter (its plainest form) ----
  at $A55A
ChargeMode:
  phy
  php
  rep #$20
  .a16
  sep #$10
  and #$00FF
  sta a:$0006
  ldx $0A0B
  beq @done
  lda $B352,x
  sta a:$0002
  lda $1FD1
  and #$0005
  cmp #$0005
  bne @cost1
  lsr a:$0002
@cost1:
  lda $1FB9,x
  and #$3FFF
  beq @empty
  sec
  sbc a:$0002
  bpl @left1
  lda #$0000
@left1:
  ora #$C000
  sta $1FB9,x
  stz a:$0004
  lda a:$0006
  and #$00FF
  cmp #$0004
  bne @done
  lda $B368,x
  sta a:$0002
  lda $1FD1
  and #$0001
  beq @cost2
  lsr a:$0002
@cost2:
  lda $1FB9,x
  and #$3FFF
  sec
  sbc a:$0002
  bpl @left2
  lda #$0000
@left2:
  ora #$C000
  sta $1FB9,x
  lda #$000B
  sta a:$0004
@done:
  plp
  ply
  clc
  rts
@empty:
  plp
  ply
  sep #$03
  rts
  .a8

; ---- $A62A: facing by the held direction bits ----
  pad_to $A62A
  at $A62A
Turn:
  lda $37
  bit #$02
  beq @right
  stz $69
  rts
@right:
  bit #$01
  beq @done
  lda #$40
  sta $69
@done:
  rts

; ---- $A63C: appearance by +$B6, first set (and $A660 inside it) ----
  at $A63C
Look1:
  sep #$30
  .a8
  lda $B6
  beq @zero
  at $A642
  lda $B26A
  sta $31
  lda $B26B
  sta $32
  lda #$4A
  sta $16
  lda #$FF
  sta $0AE9
  sta $0B09
  sta $0B29
  rts
@zero:
  at $A65C
  lda $B268
  at $A65F
  sta $31
  at $A661
  lda $B269
  sta $32
  at $A666
  sep #$20
  .a8
  ldx #$00
  lda $1FD1
  bit #$01
  beq @set
  ldx #$18
@set:
  stx $16
  lda #$5D
  sta $0AF8
  sta $0B18
  sta $0B38
  stz $0AE9
  stz $0B09
  stz $0B29
  rts

; ---- $A68A: appearance by +$B6, second set ----
  at $A68A
Look2:
  lda $B6
  beq @zero
  at $A68E
  lda $B26E
  sta $31
  lda $B26F
  sta $32
  lda #$4B
  sta $16
  lda #$FF
  sta $0AE9
  sta $0B09
  sta $0B29
  rts
@zero:
  at $A6A8
  lda $B26C
  sta $31
  lda $B26D
  sta $32
  ldx #$33
  lda $1FD1
  bit #$01
  beq @set
  ldx #$34
@set:
  stx $16
  lda #$35
  sta $0AF8
  sta $0B18
  sta $0B38
  stz $0AE9
  stz $0B09
  stz $0B29
  rts

; ---- $A6D4: may an action request be taken now? ----
  at $A6D4
RequestGate:
  lda $02
  cmp #$0C
  beq @done
  cmp #$58
  bne @done
  lda $A3
  cmp #$8C
  bne @no
  lda #$01
  rts
@no:
  lda #$00
@done:
  rts

; ---- $A6EA: back to state 0 ----
  at $A6EA
ToState0:
  sep #$30
  .a8
  stz $55
  stz $2F
  stz $02
  stz $03
  rts

; ---- $A6F5: state $04 ----
  at $A6F5
ToState4:
  sep #$30
  .a8
  stz $55
  lda #$04
  jmp B04_SET_STATE

; ---- $A6FE: take-off, state $06 with its speeds ----
  at $A6FE
TakeOff:
  sep #$30
  .a8
  lda #$08
  sta $2F
  lda $02
  cmp #$04
  beq @from4
  lda $55
  beq @table
  lda #$06
  jsr B04_SET_STATE
  rep #$20
  .a16
  lda #$0375
  sta $5C
  sep #$20
  .a8
  jmp B04_SPEEDS
@table:
  lda #$06
  jsr B04_SET_STATE
  jsr B04_SPEEDS
  jmp B04_SET_5C
@from4:
  lda #$06
  jsr B04_SET_STATE
  rep #$20
  .a16
  lda $1A
  bpl @plus
  eor #$FFFF
  inc a
@plus:
  sta $5C
  cmp #$01C8
  bne @other1
  lda #$0621
  bra @rise
@other1:
  cmp #$0198
  bne @other
  lda #$05C9
@rise:
  sta $1C
  sep #$20
  .a8
  lda #$40
  sta $1E
  rts
@other:
  sep #$20
  .a8
  jmp B04_SPEEDS

; ---- $A75B: state $08 with +$2F = 8 ----
  at $A75B
ToState8:
  sep #$30
  .a8
  lda #$08
  jsr B04_SET_STATE
  lda #$08
  sta $2F
  rts

; ---- $A767: state $0A ----
  at $A767
ToStateA:
  sep #$30
  .a8
  stz $55
  stz $6C
  stz $2F
  lda #$0A
  jmp B04_SET_STATE

  pad_to $A77D
  at $A77D
  sep #$30
  stz $55
  stz $6C
  tya
  eor #$40
  sta $4F
  lda #$10
  jmp B04_SET_STATE

; ---- $A78D: state $12 ----
  at $A78D
ToState12:
  sep #$30
  .a8
  stz $55
  stz $2F
  stz $6C
  lda #$12
  jmp B04_SET_STATE

; ---- $A7ED-$A7FD: the deferred states $6E, $70, $72 ----
  pad_to $A7ED
  at $A7ED
  sep #$30
  .a8
  lda #$6E
  jsr B04_SET_STATE
  rts
  at $A7F5
  sep #$30
  .a8
  lda #$70
  jsr B04_SET_STATE
  rts
  at $A7FD
  sep #$30
  .a8
  lda #$72
  jsr B04_SET_STATE
  rts

; ---- $A85D-$A8C1: exit tails that the actions run in place ----
  pad_to $A85D
  at $A85D
  sep #$30
  lda #$80
  sta $27
  sta $30
  stz $6C
  lda #$0C
  jmp B04_SET_STATE
  pad_to $A873
  at $A873
  lda #$4A
  sep #$30
  .a8
  jmp B04_SET_STATE
  at $A87A
  lda #$4C
  sep #$30
  .a8
  jmp B04_SET_STATE
  pad_to $A881
  at $A881
  sep #$30
  .a8
  lda #$5C
  jmp B04_SET_STATE
  at $A888
  sep #$30
  .a8
  lda #$4E
  jmp B04_SET_STATE
  at $A88F
  sep #$30
  .a8
  at $A891
  lda #$50
  jmp B04_SET_STATE
  at $A896
  sep #$30
  .a8
  lda #$5E
  jmp B04_SET_STATE
  at $A89D
  sep #$30
  .a8
  stz $A7
  stz $A8
  stz $B4
  stz $B5
  lda #$24
  jmp B04_SET_STATE
  pad_to $A8C1
  at $A8C1
  sep #$30
  .a8
  lda #$48
  jmp B04_SET_STATE
